/*
 * Fills a shop row for an upgrade or a tech. Init describes the bonus and binds the purchase, and
 * SetLvl then shows each new level by the multiplier flag and the top level that Describe has
 * stored. The base gets the price as a string, so only the template deals with the types of
 * config, command and price.
 */
#include "Game/UI/Shop/UiBonusItems.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Helpers/StrHelper.h"
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Game::inline UI::inline Shop
{
void UiBonusItemBase::Describe(ICtxForUi& ctx, const ConfigTraitBonus& config, int maxLvl)
{
    // Has to be stored before StrGain is called below, which picks its format by it.
    _isMult = ETraitExt::IsMult(config.Trait);
    _maxLvl = maxLvl;
    _base.PictureImg.SetSprite(config.IsDetailTrait() ? ctx.Configs().Ux.Details.GetSprite(*config.DetailId)
                                                      : _refs.GetTraitSprite(config.Trait));
    _base.NameText.SetLocalized(config.LocStrName);
    // The value per level is already a gain, so no 1 is taken off as in ShowBonus.
    _base.PurchaseText.SetText(StrGain(config.ValuePerLvl));
    _refs.DescText.SetLocalized(config.LocStrDesc);
}

void UiBonusItemBase::ShowBonus(int lvl, float value, const std::string& cost)
{
    const bool isMaxLvl = lvl >= _maxLvl;
    // Level 2 of 5 gives 0.4. From the top level on it is 1, so a top level of 0 is not divided
    // by.
    ShowLvl(lvl, isMaxLvl ? 1 : static_cast<float>(lvl) / static_cast<float>(_maxLvl));
    // A multiplier of 1.25 is a gain of 0.25 and shown as a signed percentage; other values get a
    // plus and stay as they are.
    _refs.ValueText.SetText(StrGain(_isMult ? value - 1 : value));
    ShowCost(isMaxLvl ? std::nullopt : std::optional(cost));
}

std::string UiBonusItemBase::StrGain(float gain) const
{
    return _isMult ? StrHelper::StrPercentSigned(gain) : "+" + StrHelper::StrFloat(gain);
}

template <class TConfig, class TPurchaseCmd, class TCost>
void UiBonusItem<TConfig, TPurchaseCmd, TCost>::Init(ICtxForUi& ctx, const TConfig& config)
{
    ctx.VeskPools().Get(_purchaseCmd);
    _config = &config;
    Describe(ctx, config, config.MaxLvl());
    _base.PurchaseBtn.UpdateOnClick([this] { _purchaseCmd->Add().Set(*_config); });
}

template <class TConfig, class TPurchaseCmd, class TCost>
void UiBonusItem<TConfig, TPurchaseCmd, TCost>::SetLvl(int lvl, float value, TCost cost)
{
    ShowBonus(lvl, value, StrNumbExtension::StrNumbStd(cost));
}

// The template's bodies are in this source file, so each set of types used elsewhere needs its own
// line here to link.
template class UiBonusItem<ConfigUpgrade, UpgradePurchaseCmd, float>;
template class UiBonusItem<ConfigTech, TechPurchaseCmd, int>;
}
