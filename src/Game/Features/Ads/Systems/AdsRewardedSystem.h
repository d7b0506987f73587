#pragma once

#include "Game/Features/Ads/AdsCommands.h"
#include "Game/Features/Ads/AdsEvents.h"
#include "veskframework/Systems/VeskSystem.h"

#include <functional>
#include <optional>

namespace Game::inline Features::inline Ads::inline Systems
{
// Answers requests for a rewarded ad. It shows none: a request that is not withdrawn counts as watched at once.
class AdsRewardedSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData&) override {}
    void Run() override;

private:
    void Start(const AdRewardedStartCmd& cmd);
    void End();

    Vesk::IVeskNfSignalRead<AdRewardedStartCmd>* _startCmd = nullptr;
    Vesk::IVeskNfSignalRead<AdRewardedStopCmd>* _stopCmd = nullptr;
    Vesk::IVeskSignalWrite<AdWatchedEv>* _watchedEv = nullptr;
    VESK_INJECT(AdsRewardedSystem, _startCmd, _stopCmd, _watchedEv);

    std::optional<EAdId> _processingId;
    std::function<void()> _processingCbVisualLoadingEnd;
};
}
