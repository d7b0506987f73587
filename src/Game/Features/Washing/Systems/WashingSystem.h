/*
 * Declares the car wash's state machine and the data it carries from frame to frame. Taps and
 * completions go out as events and the reward as a command, so this class never touches the
 * balance. The state and the bar have separate countdowns, because the bar may hide and reappear
 * while one car is being washed.
 */
#pragma once

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/Rewards/RewardsCommands.h"
#include "Game/Features/Traits/TraitsService.h"
#include "Game/Features/Washing/WashingEvents.h"
#include "Game/UI/Washing/UiWashingPanel.h"
#include "Game/World/WorldCtx.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Washing::inline Systems
{
// Brings dirty cars one after another, cleans each a little with every tap on the world, and pays for it.
class WashingSystem : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    // The states follow one another as Showing, Idle, Reward, Hiding and Showing again, not in the
    // order of declaration.
    enum class EState
    {
        Idle,
        Reward,
        Showing,
        Hiding,
    };

    void StartShowing();
    void StartIdle();
    void StartReward();
    void StartHiding();
    void SetState(EState state, float secs);
    bool TryEndState();

    bool IsWorldTapped() const;
    void CountTap();
    void GrantReward();

    void UpdateBar();
    void TryShowBar();
    void TryHideBar();

    Vesk::IVeskSignalWrite<WashTapEv>* _tapEv = nullptr;
    Vesk::IVeskSignalWrite<WashCompletedEv>* _completedEv = nullptr;
    Vesk::IVeskNfSignalWrite<RewardGrantCmd>* _rewardGrantCmd = nullptr;
    TraitsService* _traitsService = nullptr;
    VESK_INJECT(WashingSystem, _tapEv, _completedEv, _rewardGrantCmd, _traitsService);

    const ConfigWashing* _configWashing = nullptr;
    UiWashingPanel* _panel = nullptr;
    WorldWashingCar* _worldCar = nullptr;
    Engine::ParticleEffect* _washingPs = nullptr;
    IScreenHelper* _screenHelper = nullptr;
    const Engine::Time* _time = nullptr;
    const Engine::Input* _input = nullptr;
    Engine::IRandom* _random = nullptr;

    EState _state = EState::Idle;
    // Has no meaning in Idle, which lasts until the last tap.
    float _stateSecsLeft = 0;
    int _tapsCurr = 0;
    // Drawn anew for each car.
    int _tapsTotal = 0;
    bool _isBarVisible = false;
    float _secsBeforeBarHide = 0;
    // Set at the last tap and granted at the end of Reward.
    float _rewardMs = 0;
};
}
