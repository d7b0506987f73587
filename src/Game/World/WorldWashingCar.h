#pragma once

#include "Game/Configs/ConfigWashing.h"
#include "Game/Contexts/ICtxForWorld.h"
#include "engine/canvas/Image.h"
#include "engine/tweens/Tween.h"
#include "engine/world/SpriteMask.h"

namespace Game::inline World
{
// The car at the wash: it drives in from the right, loses its dirt and leaves to the left.
class WorldWashingCar : public Engine::Component
{
public:
    struct Refs
    {
        float LeftPosX = 0;
        float RightPosX = 0;
        // Stands in the middle of the world at an anchored x of 0.
        Engine::Node& CarTf;
        Engine::Image& CarSr;
        Engine::SpriteMask& Mask;
        Engine::Image& DirtSr;
    };

    WorldWashingCar(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

    void Init(ICtxForWorld& ctx);
    void ShowCar();
    void HideCar();
    void SetRandomCarSprite();
    // From all the dirt at 0 to none at 1.
    void SetProgress(float progress);

private:
    Engine::Tween PrepareDriveTo(float x) const;

    Refs _refs;
    const ConfigWashing* _configWashing = nullptr;
    Engine::Tween _showTween;
    Engine::Tween _hideTween;
};
}
