/*
 * Declares a stand's row, which adds stars, an income multiplier and a built or not-built state to
 * the common shop row. Init sets the picture, name and purchase handler; SetLvl updates what
 * changes with the level.
 */
#pragma once

#include "Game/Contexts/ICtxForUi.h"
#include "Game/Features/Stands/StandsCommands.h"
#include "Game/UI/Shop/UiShopItemBase.h"
#include "veskframework/Pools/VeskSignalPool.h"

#include <vector>

namespace Game::inline UI::inline Shop
{
// The shop's row for a stand.
class UiStandItem : public UiShopItemBase
{
public:
    struct Refs
    {
        UiShopItemBase::Refs Base;
        Engine::Sprite StarActiveSprite;
        Engine::Sprite StarInactiveSprite;
        std::vector<Engine::Image*> StarsImgs;
        Engine::Text& IncomeMultText;
        Engine::Node& NotBuiltGO;
        Engine::LocalizedString BuildLocStr;
        Engine::LocalizedString RaiseLocStr;
        Engine::Node& RewardMhFlyIconSourceRt;
    };

    UiStandItem(Engine::Node& node, Refs refs) : UiShopItemBase(node, refs.Base), _refs(std::move(refs)) {}

    Engine::Node& RewardMhFlyIconSourceRt() const { return _refs.RewardMhFlyIconSourceRt; }

    void Init(ICtxForUi& ctx, const ConfigStand& stand);
    // No cost means that the stand is at its maximum level; level 0 shows it as not built.
    void SetLvl(int star, int lvl, float starProgress, float incomeMult, std::optional<float> nextLvlCostMs);

private:
    void SetBuilt(bool isBuilt);

    Refs _refs;
    Vesk::IVeskSignalWrite<StandPurchaseCmd>* _purchaseCmd = nullptr;
    // Points to the caller's configuration, which must outlive the row.
    const ConfigStand* _stand = nullptr;
};
}
