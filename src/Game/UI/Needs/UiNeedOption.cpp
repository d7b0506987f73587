/*
 * Fills one offer row and turns a tap on it into a command that carries the offer's index. Init
 * fetches the command pool and binds the button once. Set can then be called again for another
 * offer, since the click handler reads the index at the time of the tap.
 */
#include "Game/UI/Needs/UiNeedOption.h"

#include "Game/Helpers/StrHelper.h"
#include "Game/UI/Common/Layouts/AlignedMoney.h"
#include "Game/UI/Needs/ByNeed.h"
#include "engine/locales/Localization.h"
#include "engine/scene/Node.h"
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Game::inline UI::inline Needs
{
void UiNeedOption::Init(ICtxForUi& ctx)
{
    ctx.VeskPools().Get(_applyCmd);
    _refs.Btn.UpdateOnClick([this] { _applyCmd->Add().Set(_optionIdx); });
}

void UiNeedOption::Set(const ConfigNeedOption& config, int optionIdx)
{
    _optionIdx = optionIdx;
    _refs.NameText.SetLocalized(config.NameLocStr);
    SetAlignedMoney(_refs.CostText, _refs.CostAligner, config.CostMs);

    _refs.Effect1Text.SetText(GetEffectStr(config.Effect1Delta, config.Effect1Need));
    if (config.HasEffect2)
        _refs.Effect2Text.SetText(GetEffectStr(config.Effect2Delta, config.Effect2Need));
    // The second text is switched both ways, so a row reused for an offer with one effect does not
    // leave the last offer's text in sight.
    _refs.Effect2Text.GetNode().SetActive(config.HasEffect2);
}

std::string UiNeedOption::GetEffectStr(float delta, ENeed need) const
{
    return StrHelper::StrPercentSigned(delta) + " " + GetDeltaStr(need);
}

std::string UiNeedOption::GetDeltaStr(ENeed need) const
{
    return GetFacilities().Localization.Get(
        ByNeed(need, _refs.HealthDeltaLocStr, _refs.MentalDeltaLocStr, _refs.FoodDeltaLocStr));
}
}
