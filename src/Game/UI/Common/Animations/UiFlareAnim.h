#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
class Image;
class Material;
}

namespace Game::inline UI::inline Common::inline Animations
{
// Sweeps a bright band across the image on its node.
class UiFlareAnim : public Engine::Behaviour
{
public:
    struct Refs
    {
        // The image gets a material of its own, so that the images that shared it do not flare along.
        bool IsCopyMaterial = false;
    };

    UiFlareAnim(Engine::Node& node, Refs refs) : Behaviour(node), _refs(refs) {}

    // Ignored while a flare is going.
    void LaunchOnce(float duration);
    void LaunchInfinite(float duration, float interval);

    // A sweep under way finishes.
    void StopInfinite();
    void ForceReset();

    bool IsRightToLeft = false;

private:
    void OnFrame() override;
    void Launch(float duration, bool isInfinite);
    void SetFlarePosition(float progress);
    Engine::Material& GetMaterial();

    Refs _refs;
    bool _isGoing = false;
    bool _isInfinite = false;
    double _startTime = 0;
    float _duration = 0;
    float _interval = 0;
    Engine::Image* _image = nullptr;
};
}
