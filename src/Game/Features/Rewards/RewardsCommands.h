#pragma once

#include "Game/Configs/Rewards/RewardDesc.h"
#include "Game/Features/Money/ESource.h"
#include "Game/UI/Common/FlyIcons/EFlyIconId.h"
#include "engine/scene/Node.h"
#include "veskframework/Pools/VeskEntries.h"

#include <memory>
#include <optional>

namespace Game::inline Features::inline Rewards::inline Commands
{
// Pays the player in the next frame.
struct RewardGrantCmd : Vesk::IVeskEntryNfSignal
{
    // No icons fly.
    void Set(std::shared_ptr<const RewardDesc> reward, ESource source)
    {
        Reward = std::move(reward);
        Source = source;
        IsFlyIconAnim = false;
    }

    // Without a rect the icons start in the middle of the canvas; without a target they go to the reward's counter.
    void Set(std::shared_ptr<const RewardDesc> reward, ESource source, Engine::Node* flyIconSourceRt,
             std::optional<EFlyIconTargetId> flyIconTargetId = std::nullopt)
    {
        Set(std::move(reward), source);
        IsFlyIconAnim = true;
        FlyIconSourceRt = flyIconSourceRt ? flyIconSourceRt->Weak() : std::weak_ptr<Engine::Node>();
        FlyIconTargetId = flyIconTargetId;
    }

    std::shared_ptr<const RewardDesc> Reward;
    ESource Source{};
    bool IsFlyIconAnim = false;

    // The widget may be destroyed before the command is read.
    std::weak_ptr<Engine::Node> FlyIconSourceRt;
    std::optional<EFlyIconTargetId> FlyIconTargetId;
};
}
