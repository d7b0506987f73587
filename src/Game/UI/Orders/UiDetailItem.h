/*
 * A small widget whose picture, count and color are set apart from each other, while its owner
 * decides what a tap does.
 */
#pragma once

#include "Game/Configs/ConfigUx.h"
#include "Game/Contexts/ICtxForUi.h"
#include "Game/UI/Common/Buttons/UiButton.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

#include <functional>

namespace Game::inline UI::inline Orders
{
// The picture of a detail kind with a count.
class UiDetailItem : public Engine::Component
{
public:
    struct Refs
    {
        Engine::Color CountEnoughColor;
        Engine::Color CountNotEnoughColor;
        Engine::Image& DetailImg;
        Engine::Text& CountText;
        UiButton& Btn;
    };

    UiDetailItem(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

    void Init(ICtxForUi& ctx);
    void Set(const ConfigDetailId& id);
    void SetCount(int count);
    // Changes only the color of the count; the caller is the one who compares the numbers.
    void SetEnough(bool isEnough);
    void UpdateOnClick(std::function<void()> cb) { _refs.Btn.UpdateOnClick(std::move(cb)); }

private:
    Refs _refs;
    // Null until Init. Points into the configs, so they have to outlive the widget.
    const ConfigUx::ConfigDetails* _configUxDetails = nullptr;
};
}
