/*
 * Works out how large rewards should be and reads amounts out of reward descriptions. Money sizes
 * come from the area, the built stands and the traits, while detail rewards are spread over the
 * free storage room in two steps that share the temporary buffers. The extracting methods test the
 * concrete type of a reward, and MakeFixed builds on them to turn a range into one drawn amount.
 * Methods that draw use the shared random source, so repeated calls can differ.
 */
#include "Game/Features/Rewards/RewardsService.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Contexts/ICtxForServices.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Traits/TraitsService.h"
#include "Game/Features/Van/VanService.h"
#include "Game/Helpers/Counts.h"
#include "engine/core/Math.h"
#include "veskframework/Common/VeskTypeName.h"

#include <algorithm>
#include <stdexcept>

namespace Game::inline Features::inline Rewards
{
namespace
{
template <class TReward>
[[noreturn]] void ThrowNotSupported(const TReward& reward)
{
    throw std::invalid_argument(Vesk::TypeName(typeid(reward)) + " is not supported");
}

// Casts across to the visual interface at run time, which lets both overloads of MakeSupportVisual
// share it although their parameter types differ.
template <class TReward>
const IRewardDescSupportVisual& AsVisual(const TReward& reward)
{
    if (const auto* visual = dynamic_cast<const IRewardDescSupportVisual*>(&reward))
        return *visual;
    ThrowNotSupported(reward);
}
}

void RewardsService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services)
{
    auto& ctx = ICtxForServices::From(initData);
    _configCars = &ctx.Configs().Cars;
    _random = &ctx.Random();
    // The other services are held as lazy handles and first used in the methods below, not during
    // this initialisation.
    _areaService = services.GetLazy<AreaService>();
    _standsService = services.GetLazy<StandsService>();
    _storageService = services.GetLazy<StorageService>();
    _vanService = services.GetLazy<VanService>();
    _traitsService = services.GetLazy<TraitsService>();
}

float RewardsService::GetRewardMsBase()
{
    // Level 0 is left out and the chances are not normalised; the offers are tuned to that.
    const ConfigArea& area = _areaService->Config();
    float lvlFactor = 0;
    // Weighs each level's income multiplier by its chance: chances 0.5 and 0.2 with multipliers 1
    // and 3 give 0.5 + 0.6 = 1.1. Every level with a chance needs an entry in CarsByLvls, because
    // at throws for a missing one.
    for (std::size_t lvl = 1; lvl < area.OrderLvlChances.size(); ++lvl)
        lvlFactor += area.OrderLvlChances[lvl] * _configCars->CarsByLvls.at(lvl).IncomeMult;

    const auto& stands = _standsService->BuiltConfigs();
    float incomeSum = 0;
    for (const ConfigStand* stand : stands)
        incomeSum += stand->DetailCostMs * _traitsService->GetValue(ETrait::IncomeDetail, *stand->DetailId);
    // A mean over the built stands and not a sum, so one more stand raises it only if its detail
    // earns more than the mean so far.
    const float unitIncome =
        incomeSum * _traitsService->GetValue(ETrait::IncomeAll) / static_cast<float>(stands.size());

    const auto& size = area.GetOrderDetailsDesc(_areaService->Progress());
    // The middle of the order's size range, kept as a fraction: 2 to 5 units count as 3.5.
    const float unitsCount = static_cast<float>(Counts::Add(size.CountMin, size.CountMax)) * 0.5f;
    const float randomMult = _random->Float(area.RewardMsRandomMultMin, area.RewardMsRandomMultMax);
    return randomMult * (lvlFactor * (unitIncome * unitsCount));
}

int RewardsService::GetRewardMh(int mhMin, int mhMax) const
{
    // Clamped so that the result stays between the two bounds: with 2 and 10, a progress of 0.25
    // gives 4, and anything above 1 gives 10.
    const float progress = Engine::Clamp01(_areaService->Progress());
    return Engine::RoundToInt(Engine::Lerp(static_cast<float>(mhMin), static_cast<float>(mhMax), progress));
}

bool RewardsService::TryAddRewardsDetails(int countMin, int countMax, RewardList& append, bool withFallback)
{
    CollectFreeRoom();
    if (_tempDetailsBuffer.empty())
    {
        if (!withFallback)
            return false;
        // Gives every built kind a pretend room of countMax, so the spreading below works the same
        // way with full storage.
        for (const ConfigStand* stand : _standsService->BuiltConfigs())
            _tempDetailsBuffer.push_back({stand->DetailId, countMax});
    }

    // The spread uses up the buffer collected above. A draw of zero appends nothing and still
    // returns true.
    SpreadOverFreeRoom(Counts::Draw(*_random, countMin, countMax));
    for (const auto& [id, count] : _tempDetailsDict)
        append.push_back(std::make_shared<RewardDescDetailFixed>(*id, count));
    return true;
}

void RewardsService::CollectFreeRoom()
{
    _tempDetailsBuffer.clear();
    for (const ConfigStand* stand : _standsService->BuiltConfigs())
    {
        const ConfigDetailId& id = *stand->DetailId;
        // While the van is going, its load is taken off the room so that the reward does not claim
        // the same space: a room of 10 with 4 units in the van counts as 6.
        const int room = _storageService->GetRoom(id) - (_vanService->IsGoing() ? _vanService->GetCount(id) : 0);
        if (room > 0)
            _tempDetailsBuffer.push_back({&id, room});
    }
    // The largest room comes first, so a small total that runs out early lands on the kinds with
    // the most space.
    std::ranges::sort(_tempDetailsBuffer, std::greater(), &DetailAmount::Count);
}

// Goes round the kinds, giving each a random part of its room, until the units or the room run out.
void RewardsService::SpreadOverFreeRoom(int total)
{
    _tempDetailsDict.Clear();
    auto room = _tempDetailsBuffer.begin();
    while (total > 0 && !_tempDetailsBuffer.empty())
    {
        // Kinds with room left stay in the buffer, and the next round starts again from the first
        // of them.
        if (room == _tempDetailsBuffer.end())
            room = _tempDetailsBuffer.begin();

        // With rooms 5 and 2 and a total of 4, a draw of 3 leaves a total of 1; the second kind
        // may then draw 2 but is cut to 1, which ends the loop.
        const int count = std::min(Counts::Draw(*_random, 1, room->Count), total);
        _tempDetailsDict.GetOrAdd(room->Id) += count;
        total -= count;
        room->Count -= count;
        // erase returns the element after the removed one, so no kind is skipped and no stale
        // iterator is used.
        room = room->Count > 0 ? room + 1 : _tempDetailsBuffer.erase(room);
    }
}

std::optional<float> RewardsService::TryExtractMs(const RewardDesc* reward)
{
    // A dynamic_cast of a null pointer gives null, so a null reward falls through to the empty
    // result.
    if (const auto* fixed = dynamic_cast<const RewardDescMsFixed*>(reward))
        return fixed->Amount;
    if (const auto* range = dynamic_cast<const RewardDescMsRange*>(reward))
        return _random->Float(range->AmountMin, range->AmountMax);
    return std::nullopt;
}

std::optional<int> RewardsService::TryExtractMh(const RewardDesc* reward)
{
    if (const auto* fixed = dynamic_cast<const RewardDescMhFixed*>(reward))
        return fixed->Amount;
    if (const auto* range = dynamic_cast<const RewardDescMhRange*>(reward))
        return Counts::Draw(*_random, range->AmountMin, range->AmountMax);
    return std::nullopt;
}

std::optional<DetailAmount> RewardsService::TryExtractDetail(const RewardDesc* reward)
{
    if (const auto* fixed = dynamic_cast<const RewardDescDetailFixed*>(reward))
        return DetailAmount{fixed->DetailId, fixed->Count};
    return std::nullopt;
}

std::pair<float, float> RewardsService::GetAmountRange(const RewardDesc& reward)
{
    // Reports the bounds without drawing, so it is static and leaves the random source untouched.
    if (const auto* ms = dynamic_cast<const RewardDescMsFixed*>(&reward))
        return {ms->Amount, ms->Amount};
    if (const auto* ms = dynamic_cast<const RewardDescMsRange*>(&reward))
        return {ms->AmountMin, ms->AmountMax};
    if (const auto* mh = dynamic_cast<const RewardDescMhFixed*>(&reward))
        return {static_cast<float>(mh->Amount), static_cast<float>(mh->Amount)};
    if (const auto* mh = dynamic_cast<const RewardDescMhRange*>(&reward))
        return {static_cast<float>(mh->AmountMin), static_cast<float>(mh->AmountMax)};
    throw std::logic_error("unknown reward type: " + Vesk::TypeName(typeid(reward)));
}

std::shared_ptr<const IRewardDescFixed> RewardsService::MakeFixed(const std::shared_ptr<const RewardDesc>& reward)
{
    if (auto fixed = std::dynamic_pointer_cast<const IRewardDescFixed>(reward))
        return fixed;
    // Tests whether there is a value and not whether it is above zero, so a drawn amount of 0
    // still makes a fixed reward.
    if (const auto ms = TryExtractMs(reward.get()))
        return std::make_shared<RewardDescMsFixed>(*ms);
    if (const auto mh = TryExtractMh(reward.get()))
        return std::make_shared<RewardDescMhFixed>(*mh);
    // Null passes through all the casts above and arrives here; it has to be caught before the
    // dereference below.
    if (!reward)
        throw std::invalid_argument("null is not supported");
    ThrowNotSupported(*reward);
}

const IRewardDescSupportVisual& RewardsService::MakeSupportVisual(const RewardDesc& reward)
{
    return AsVisual(reward);
}

const IRewardDescSupportVisual& RewardsService::MakeSupportVisual(const IRewardDescFixed& reward)
{
    return AsVisual(reward);
}
}
