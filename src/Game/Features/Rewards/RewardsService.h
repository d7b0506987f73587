#pragma once

#include "Game/Configs/ConfigCars.h"
#include "Game/Configs/Rewards/RewardDesc.h"
#include "Game/Features/ServicesFwd.h"
#include "Game/Features/Storage/DetailAmount.h"
#include "Game/Models/OrderedMap.h"
#include "engine/core/Random.h"
#include "veskframework/Services/VeskServiceBase.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Game::inline Features::inline Rewards
{
using RewardList = std::vector<std::shared_ptr<const RewardDesc>>;

// Sizes rewards to the state of the business, and tells what a reward pays.
class RewardsService final : public Vesk::VeskServiceBase
{
public:
    // About what a typical order pays now; drawn anew at each call.
    float GetRewardMsBase();

    // From mhMin at the start of an area to mhMax at its end.
    int GetRewardMh(int mhMin, int mhMax) const;

    // Spreads a drawn number of units over the kinds that have room. When none has, the fallback ignores the room;
    // without it the result is false.
    bool TryAddRewardsDetails(int countMin, int countMax, RewardList& append, bool withFallback);

    // Each gives nothing for null or for a reward of another currency. A range is drawn.
    std::optional<float> TryExtractMs(const RewardDesc* reward);
    std::optional<int> TryExtractMh(const RewardDesc* reward);
    static std::optional<DetailAmount> TryExtractDetail(const RewardDesc* reward);

    // The least and the most that a money reward pays; any other kind throws.
    static std::pair<float, float> GetAmountRange(const RewardDesc& reward);

    // A fixed reward as it is, a range drawn once; any other kind throws.
    std::shared_ptr<const IRewardDescFixed> MakeFixed(const std::shared_ptr<const RewardDesc>& reward);

    // Each throws for a reward that no widget can show.
    static const IRewardDescSupportVisual& MakeSupportVisual(const RewardDesc& reward);
    static const IRewardDescSupportVisual& MakeSupportVisual(const IRewardDescFixed& reward);

private:
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    void CollectFreeRoom();
    void SpreadOverFreeRoom(int total);

    const ConfigCars* _configCars = nullptr;
    Engine::IRandom* _random = nullptr;
    Vesk::VeskServiceLazy<AreaService> _areaService;
    Vesk::VeskServiceLazy<StandsService> _standsService;
    Vesk::VeskServiceLazy<StorageService> _storageService;
    Vesk::VeskServiceLazy<VanService> _vanService;
    Vesk::VeskServiceLazy<TraitsService> _traitsService;

    // The room left for each kind, and the units given to each, while a detail reward is being spread.
    std::vector<DetailAmount> _tempDetailsBuffer;
    OrderedMap<const ConfigDetailId*, int> _tempDetailsDict;
};
}
