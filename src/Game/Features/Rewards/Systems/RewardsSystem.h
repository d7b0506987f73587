/*
 * Declares the system that takes reward commands to the money and storage services and then to the
 * flying icons. The services get the write ends of the change signals with each credit, so other
 * systems learn of the payment. One flag spans frames and links a batch of grants to its closing
 * event.
 */
#pragma once

#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Rewards/RewardsCommands.h"
#include "Game/Features/Rewards/RewardsEvents.h"
#include "Game/Features/Rewards/RewardsService.h"
#include "Game/Features/Storage/StorageEvents.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/UI/Common/FlyIcons/UiFlyIconsAnimator.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Rewards::inline Systems
{
// Credits every granted reward at once, and sends icons flying to show it.
class RewardsSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    // What was paid, as the icons show it.
    struct Credit
    {
        EFlyIconId Icon;
        // A float for all kinds, since money can be fractional; whole counts are converted.
        float Amount;
    };

    std::optional<Credit> TryCredit(const RewardGrantCmd& cmd);

    Vesk::IVeskNfSignalRead<RewardGrantCmd>* _grantCmd = nullptr;
    Vesk::IVeskSignalWrite<RewardsGrantedEv>* _grantedEv = nullptr;
    Vesk::IVeskSignalWrite<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalWrite<MhChangedEv>* _mhChangedEv = nullptr;
    Vesk::IVeskSignalWrite<StorageCountChangedEv>* _detailCountChangedEv = nullptr;
    RewardsService* _rewardsService = nullptr;
    MoneyService* _moneyService = nullptr;
    StorageService* _storageService = nullptr;
    VESK_INJECT(RewardsSystem, _grantCmd, _grantedEv, _msChangedEv, _mhChangedEv, _detailCountChangedEv,
                _rewardsService, _moneyService, _storageService);

    const ConfigUx::ConfigRewards* _configUxRewards = nullptr;
    UiFlyIconsAnimator* _flyIconsAnimator = nullptr;
    // True from the first grant until the animator reports that all icons are done, which is when
    // RewardsGrantedEv is raised.
    bool _isAnimPlaying = false;
};
}
