#pragma once

#include "Game/UI/Common/Scroll/UiScrollSnapPeripheral.h"
#include "engine/canvas/Image.h"

namespace Game::inline UI::inline Common::inline Scroll
{
// A row of dots, one per page of a horizontal view, that marks the current page.
class UiScrollSnapProgress : public UiScrollSnapPeripheral
{
public:
    struct Refs
    {
        Engine::Sprite SpriteIdle;
        Engine::Sprite SpriteCurr;
        std::vector<Engine::Image*> StepsImgs;
    };

    UiScrollSnapProgress(Engine::Node& node, Refs refs) : UiScrollSnapPeripheral(node), _refs(std::move(refs)) {}

    void OnContentPosChanged() override;

private:
    void InitImpl() override;
    void SetStepSprite(int step, const Engine::Sprite& sprite);

    Refs _refs;
    int _currStep = 0;
};
}
