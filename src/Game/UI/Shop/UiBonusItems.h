#pragma once

#include "Game/Contexts/ICtxForUi.h"
#include "Game/Features/Techs/TechsCommands.h"
#include "Game/Features/Upgrades/UpgradesCommands.h"
#include "Game/UI/Shop/UiShopItemBase.h"
#include "veskframework/Pools/VeskSignalPool.h"

#include <functional>

namespace Game::inline UI::inline Shop
{
// What the rows of upgrades and techs share.
class UiBonusItemBase : public UiShopItemBase
{
public:
    struct Refs
    {
        UiShopItemBase::Refs Base;
        Engine::Text& DescText;
        Engine::Text& ValueText;
        // For a bonus that is not about one detail kind.
        std::function<Engine::Sprite(ETrait)> GetTraitSprite;
    };

    UiBonusItemBase(Engine::Node& node, Refs refs) : UiShopItemBase(node, refs.Base), _refs(std::move(refs)) {}

protected:
    void Describe(ICtxForUi& ctx, const ConfigTraitBonus& config, int maxLvl);
    void ShowBonus(int lvl, float value, const std::string& cost);

private:
    std::string StrGain(float gain) const;

    Refs _refs;
    bool _isMult = false;
    int _maxLvl = 0;
};

// The shop's row for a bonus, with the command that buys it and the type of its price.
template <class TConfig, class TPurchaseCmd, class TCost>
class UiBonusItem : public UiBonusItemBase
{
public:
    using UiBonusItemBase::UiBonusItemBase;

    void Init(ICtxForUi& ctx, const TConfig& config);

    // The cost is not shown at the maximum level.
    void SetLvl(int lvl, float value, TCost cost);

private:
    Vesk::IVeskSignalWrite<TPurchaseCmd>* _purchaseCmd = nullptr;
    const TConfig* _config = nullptr;
};

using UiUpgradeItem = UiBonusItem<ConfigUpgrade, UpgradePurchaseCmd, float>;
using UiTechItem = UiBonusItem<ConfigTech, TechPurchaseCmd, int>;
}
