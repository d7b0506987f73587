#pragma once

#include "Game/UI/Common/Buttons/UiButtonExt.h"
#include "Game/UI/Common/Layouts/UiHorizontalAligner.h"
#include "Game/UI/Common/Layouts/UiTextSizer.h"
#include "Game/UI/Common/ProgressBar/UiProgressBar.h"
#include "engine/canvas/Image.h"

#include <optional>

namespace Game::inline UI::inline Shop
{
// What every row of the shop has: a picture, a name, a level and the button that buys the next one.
class UiShopItemBase : public Engine::Component
{
public:
    struct Refs
    {
        Engine::Image& PictureImg;
        Engine::Text& NameText;
        Engine::Text& LvlText;
        UiProgressBar& LvlBar;
        UiButtonExt& PurchaseBtn;
        Engine::Text& PurchaseText;
        UiTextSizer& CostText;
        UiHorizontalAligner& CostAligner;
        Engine::Node& LvlMaxGO;
    };

    UiShopItemBase(Engine::Node& node, Refs refs) : Component(node), _base(refs) {}

    void SetPurchaseReady(bool isReady) { _base.PurchaseBtn.SetEnabled(isReady); }

protected:
    void ShowLvl(int lvl, float progress);

    // Without a price the row is at its maximum level.
    void ShowCost(const std::optional<std::string>& cost);

    Refs _base;
};
}
