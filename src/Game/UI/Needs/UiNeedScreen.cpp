/*
 * Shows one need at a time: each need has its own gauge, but the texts are shared. Set stores the
 * need, and the later setters look up their texts by it, so it comes first. After a change of need
 * the buff, the state and the timer have to be set again, because Set itself only switches the
 * gauges and forgets the shown time.
 */
#include "Game/UI/Needs/UiNeedScreen.h"

#include "Game/Helpers/StrHelper.h"
#include "Game/UI/Needs/ByNeed.h"
#include "engine/locales/Localization.h"
#include "engine/scene/Node.h"
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Game::inline UI::inline Needs
{
void UiNeedScreen::InitScreen(ICtxForUi& ctx)
{
    ctx.VeskPools().Get(_screenHideCmd);
    for (const ENeed need : ALL_NEEDS)
        GetGroup(need).Item.Init(ctx);
    _refs.Option1.Init(ctx);
    _refs.Option2.Init(ctx);
    _refs.CloseBtn.UpdateOnClick([this] { _screenHideCmd->AddNf().Set<UiNeedScreen>(); });
}

void UiNeedScreen::Set(ENeed need)
{
    _need = need;
    // The caption differs from need to need, so the next SetTimer must write the text even if the
    // time is the same.
    _shownSecs.Reset();
    for (const ENeed other : ALL_NEEDS)
        GetGroup(other).Item.GetNode().SetActive(other == need);
}

void UiNeedScreen::SetBuffOn(bool isOn)
{
    const NeedGroup& group = GetGroup(_need);
    _refs.HeadText.SetLocalized(isOn ? group.HeadBuffOnLocStr : group.HeadBuffOffLocStr);
    _refs.BuffText.SetLocalized(isOn ? group.BuffOnLocStr : group.BuffOffLocStr);
}

void UiNeedScreen::SetState(EState state)
{
    // The timer text serves two states: the countdown and the notice that there are no options.
    _refs.TimerText.GetNode().SetActive(state != EState::Options);
    _refs.Option1.GetNode().SetActive(state == EState::Options);
    _refs.Option2.GetNode().SetActive(state == EState::Options);
    if (state != EState::NoOptions)
        return;

    _refs.TimerText.SetLocalized(_refs.TimerOffLocStr);
    // The notice has replaced the countdown, so the next SetTimer must write it again even for the
    // same time.
    _shownSecs.Reset();
}

void UiNeedScreen::SetTimer(float secs)
{
    if (!_shownSecs.TryChange(secs))
        return;

    const std::string caption = GetFacilities().Localization.Get(GetGroup(_need).TimerLocStr);
    _refs.TimerText.SetText(caption + "\n" + StrHelper::StrTimeHMS(secs));
}

const UiNeedScreen::NeedGroup& UiNeedScreen::GetGroup(ENeed need) const
{
    return ByNeed(need, _refs.HealthGroup, _refs.MentalGroup, _refs.FoodGroup, "_need");
}
}
