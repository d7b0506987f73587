/*
 * Runs the car wash as a loop of four states: a car is shown, takes taps, waits for its reward and
 * is hidden, whereupon the next one appears. Each Start method prepares its state, and Run moves
 * on when the state's timer ends; Idle has no timer and waits for taps instead. The progress bar
 * has its own timer, which runs in every state and is restarted by each counted tap.
 */
#include "Game/Features/Washing/Systems/WashingSystem.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Globals/ScreenScaling/IScreenHelper.h"
#include "Game/Helpers/Counts.h"
#include "Game/UI/UiCtx.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Game::inline Features::inline Washing::inline Systems
{
void WashingSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    const auto& ctx = ICtxForSystems::From(initData);
    _configWashing = &ctx.Configs().Washing;
    _panel = &ctx.Ui().GetPanel<UiWashingPanel>();
    _worldCar = &ctx.World().WashingCar();
    _washingPs = &ctx.World().WashingPs();
    _screenHelper = &ctx.ScreenHelper();
    _time = &ctx.Time();
    _input = &ctx.Input();
    _random = &ctx.Random();

    _panel->Show(false);
    StartShowing();
}

void WashingSystem::Run()
{
    UpdateBar();
    switch (_state)
    {
    case EState::Showing:
        if (TryEndState())
            StartIdle();
        break;
    case EState::Idle:
        if (IsWorldTapped())
            CountTap();
        break;
    case EState::Reward:
        if (TryEndState())
        {
            // Granted when the delay is over, not at the last tap.
            GrantReward();
            StartHiding();
        }
        break;
    case EState::Hiding:
        if (TryEndState())
            StartShowing();
        break;
    }
}

void WashingSystem::StartShowing()
{
    _tapsCurr = 0;
    _tapsTotal = Counts::Draw(*_random, _configWashing->TapsCountMin, _configWashing->TapsCountMax);
    _panel->SetProgress(0);
    _worldCar->SetRandomCarSprite();
    _worldCar->SetProgress(0);
    _worldCar->ShowCar();
    SetState(EState::Showing, _configWashing->CarShowHideDur);
}

void WashingSystem::StartIdle()
{
    TryShowBar();
    // Set directly, not through SetState, as Idle has no timer.
    _state = EState::Idle;
}

void WashingSystem::StartReward()
{
    // Stored, so that the amount shown is also the amount granted later, even if the trait changes
    // in between.
    _rewardMs = _configWashing->RewardMsBase * _traitsService->GetValue(ETrait::WashingIncome);
    _panel->ShowReward(_rewardMs);
    SetState(EState::Reward, _configWashing->RewardApplyDelay);
    _completedEv->Add();
}

void WashingSystem::StartHiding()
{
    TryHideBar();
    _worldCar->HideCar();
    SetState(EState::Hiding, _configWashing->CarShowHideDur);
}

void WashingSystem::SetState(EState state, float secs)
{
    _state = state;
    _stateSecsLeft = secs;
}

bool WashingSystem::TryEndState()
{
    // Each call takes off the frame time, so it must be called only once a frame.
    _stateSecsLeft -= _time->Delta();
    return _stateSecsLeft <= 0;
}

bool WashingSystem::IsWorldTapped() const
{
    // A press over the UI does not wash the car.
    return _input->WasPointerPressed() && !_input->IsPointerOverUi();
}

void WashingSystem::CountTap()
{
    ++_tapsCurr;
    _tapEv->Add();

    const bool isClean = _tapsCurr >= _tapsTotal;
    // Before the last tap, 3 taps of 12 give 0.25. The last tap skips the division, so a total of
    // 0 is never divided by.
    const float progress = isClean ? 1 : static_cast<float>(_tapsCurr) / static_cast<float>(_tapsTotal);
    _panel->SetProgress(progress);
    TryShowBar();
    _worldCar->SetProgress(progress);
    _washingPs->GetNode().SetWorldPosition(_screenHelper->CursorToWorldPos());
    _washingPs->Play();

    if (isClean)
        StartReward();
}

void WashingSystem::GrantReward()
{
    _rewardGrantCmd->AddNf().Set(std::make_shared<RewardDescMsFixed>(_rewardMs), ESource::Washing,
                                 &_panel->FlyIconSourceRt());
}

void WashingSystem::UpdateBar()
{
    if (!_isBarVisible)
        return;

    _secsBeforeBarHide -= _time->Delta();
    if (_secsBeforeBarHide <= 0)
        TryHideBar();
}

void WashingSystem::TryShowBar()
{
    // The exchange returns the old flag, so the panel is told only when the visibility changes;
    // the delay restarts either way.
    if (!std::exchange(_isBarVisible, true))
        _panel->SetBarVisible(true);
    _secsBeforeBarHide = _configWashing->BarIdleHideDelay;
}

void WashingSystem::TryHideBar()
{
    if (std::exchange(_isBarVisible, false))
        _panel->SetBarVisible(false);
}
}
