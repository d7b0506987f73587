#pragma once

#include "Game/Configs/ConfigDetailId.h"

namespace Game::inline Configs::inline Rewards
{
// The currency of a reward.
enum class ERewardType
{
    Ms,
    Mh,
    Detail,
};

// Something to pay the player. Commands, offers and screens share one through std::shared_ptr<const RewardDesc>.
class RewardDesc
{
public:
    virtual ~RewardDesc() = default;
    virtual ERewardType Type() const = 0;
};

// A reward whose amount is settled.
class IRewardDescFixed
{
public:
    virtual ~IRewardDescFixed() = default;
    virtual ERewardType Type() const = 0;
};

// A reward that a widget can show.
class IRewardDescSupportVisual
{
public:
    virtual ~IRewardDescSupportVisual() = default;
    virtual ERewardType Type() const = 0;
};

// An amount of soft money.
struct RewardDescMsFixed final : RewardDesc, IRewardDescFixed, IRewardDescSupportVisual
{
    explicit RewardDescMsFixed(float amount) : Amount(amount) {}
    ERewardType Type() const override { return ERewardType::Ms; }

    float Amount;
};

// Soft money, drawn between two bounds that are both included.
struct RewardDescMsRange final : RewardDesc, IRewardDescSupportVisual
{
    RewardDescMsRange(float amountMin, float amountMax) : AmountMin(amountMin), AmountMax(amountMax) {}
    ERewardType Type() const override { return ERewardType::Ms; }

    float AmountMin;
    float AmountMax;
};

// An amount of hard money.
struct RewardDescMhFixed final : RewardDesc, IRewardDescFixed, IRewardDescSupportVisual
{
    explicit RewardDescMhFixed(int amount) : Amount(amount) {}
    ERewardType Type() const override { return ERewardType::Mh; }

    int Amount;
};

// Hard money, drawn between two bounds that are both included.
struct RewardDescMhRange final : RewardDesc, IRewardDescSupportVisual
{
    RewardDescMhRange(int amountMin, int amountMax) : AmountMin(amountMin), AmountMax(amountMax) {}
    ERewardType Type() const override { return ERewardType::Mh; }

    int AmountMin;
    int AmountMax;
};

// A number of details of one kind.
struct RewardDescDetailFixed final : RewardDesc, IRewardDescFixed, IRewardDescSupportVisual
{
    RewardDescDetailFixed(const ConfigDetailId& detailId, int count) : DetailId(&detailId), Count(count) {}
    ERewardType Type() const override { return ERewardType::Detail; }

    const ConfigDetailId* DetailId;
    int Count;
};
}
