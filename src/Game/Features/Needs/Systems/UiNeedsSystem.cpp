/*
 * Turns need, offer and money events into calls on the needs panel and the need screen. Opening
 * the screen fills it whole for one need. While it stays shown, a run refreshes the parts that an
 * event touches, plus the timer and the state, which are polled. Needs are only read here.
 */
#include "Game/Features/Needs/Systems/UiNeedsSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline Needs::inline Systems
{
void UiNeedsSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    const UiCtx& ui = ICtxForSystems::From(initData).Ui();
    _panel = &ui.GetPanel<UiNeedsPanel>();
    _panel->Show(false);
    _screen = &ui.GetScreen<UiNeedScreen>();
    for (const ENeed need : ALL_NEEDS)
        UpdateItem(need);
}

void UiNeedsSystem::Run()
{
    for (const NeedChangedEv& ev : *_needChangedEv)
        UpdateItem(ev.Need);

    for (const NeedOptionsChangedEv& ev : *_optionsChangedEv)
        UpdateItem(ev.Need);

    // Before the refresh below, since this sets _currNeed.
    for (const ScreenShownEv& ev : *_screenShownEv)
        if (const std::optional<ENeed> need = ev.IsNeed())
            FillScreen(*need);

    if (_screen->IsShown())
        UpdateShownScreen();
}

UiNeedScreen::EState UiNeedsSystem::GetScreenState() const
{
    // Options come first because the cooldown also runs while a seen offer stands.
    if (CurrNeed().IsAnyOptions())
        return UiNeedScreen::EState::Options;
    return CurrNeed().IsCooldownEnded() ? UiNeedScreen::EState::NoOptions : UiNeedScreen::EState::Timer;
}

void UiNeedsSystem::UpdateItem(ENeed need)
{
    const Need& state = _needsService->Get(need);
    _panel->Set(need, state.Value(), state.IsAnyOptions());
    if (_screen->IsShown() && need == _currNeed)
        _screen->SetValue(state.Value(), state.IsAnyOptions());
}

void UiNeedsSystem::FillScreen(ENeed need)
{
    // Must be first: the updates below read the need through it.
    _currNeed = need;
    _screen->Set(need);
    UpdateItem(need);
    UpdateScreenState();
    UpdateScreenOptionsReady();
    UpdateScreenTimer();
    UpdateScreenBuff();
}

void UiNeedsSystem::UpdateShownScreen()
{
    for (const NeedOptionsChangedEv& ev : *_optionsChangedEv)
    {
        if (ev.Need != _currNeed)
            continue;
        // A redrawn offer leaves the state at Options, so the event is what refreshes the buttons.
        UpdateScreenState();
        UpdateScreenOptionsReady();
    }

    if (!_msChangedEv->IsEmpty())
        UpdateScreenOptionsReady();

    for (const NeedChangedEv& ev : *_needChangedEv)
        if (ev.Need == _currNeed)
            UpdateScreenBuff();

    // No event tells of a cooldown that ends without an offer.
    if (_screenState != GetScreenState())
        UpdateScreenState();

    UpdateScreenTimer();
}

void UiNeedsSystem::UpdateScreenState()
{
    _screenState = GetScreenState();
    _screen->SetState(_screenState);
    // Without an offer the indices are -1, which the option getters cannot look up.
    if (_screenState != UiNeedScreen::EState::Options)
        return;

    const Need& need = CurrNeed();
    _screen->Option1().Set(need.Option1(), need.Option1Idx());
    _screen->Option2().Set(need.Option2(), need.Option2Idx());
}

void UiNeedsSystem::UpdateScreenOptionsReady()
{
    const Need& need = CurrNeed();
    if (!need.IsAnyOptions())
        return;

    // An offer is drawn within the player's means, but money can drop afterwards; the purchase
    // uses the same test.
    _screen->Option1().SetReady(need.Option1().CostMs <= _moneyService->Ms());
    _screen->Option2().SetReady(need.Option2().CostMs <= _moneyService->Ms());
}

void UiNeedsSystem::UpdateScreenTimer()
{
    // Nothing is sent once the cooldown is over, so the screen gets no zero or negative time.
    if (!CurrNeed().IsCooldownEnded())
        _screen->SetTimer(CurrNeed().CooldownLeft());
}

void UiNeedsSystem::UpdateScreenBuff()
{
    _screen->SetBuffOn(CurrNeed().IsBuff());
}
}
