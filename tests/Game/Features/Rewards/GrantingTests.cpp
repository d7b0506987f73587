/*
 * Grants rewards by command and checks two separate moments: the model changes within the next
 * frames, while the event that reports the grant waits until the flying icons have landed.
 */
#include "Game/Features/Rewards/RewardsCommands.h"
#include "Game/Features/Rewards/RewardsEvents.h"
#include "Game/Features/SimulationTest.h"
#include "Game/UI/Common/FlyIcons/UiFlyIconsAnimator.h"

namespace Game
{
namespace
{
using testing::IsEmpty;
using testing::SizeIs;

class GrantingTest : public SimulationTest
{
protected:
    bool AreIconsFlying() const { return !_game->Ctx().Ui().FlyIconsAnimator().IsAllCompleted(); }
};

TEST_F(GrantingTest, RewardsAreCreditedAtOnceAndReportedWhenTheIconsHaveLanded)
{
    Start(SaveAt({.Mh = 7}));
    Send<RewardGrantCmd>().Set(std::make_shared<RewardDescMsFixed>(30), ESource::Qa, nullptr);
    Send<RewardGrantCmd>().Set(std::make_shared<RewardDescDetailFixed>(Detail("oil"), 2), ESource::Qa, nullptr);
    Frames(2);
    ASSERT_TRUE(AreIconsFlying());
    EXPECT_EQ(Model().Ms, 30);
    EXPECT_EQ(Stored("oil"), 8);

    // With 7 already held, adding the largest int would overflow, so the total has to stop at that
    // largest value.
    constexpr int MOST = std::numeric_limits<int>::max();
    Send<RewardGrantCmd>().Set(std::make_shared<RewardDescMhFixed>(MOST), ESource::Qa);
    Frames(2);
    EXPECT_EQ(Model().Mh, MOST);
    EXPECT_THAT(FrameEvents<RewardsGrantedEv>(), IsEmpty());

    _game->WaitUntil([this] { return !AreIconsFlying(); });
    // Reading a frame's events twice shows that the report comes once and is not repeated in the
    // following frame.
    EXPECT_THAT(FrameEvents<RewardsGrantedEv>(), SizeIs(1));
    EXPECT_THAT(FrameEvents<RewardsGrantedEv>(), IsEmpty());
}

TEST_F(GrantingTest, IconsFlyEvenIfTheirSourceWasDestroyedMeanwhile)
{
    Start();
    Engine::Node& source = _game->Root().AddChild("Source");
    Send<RewardGrantCmd>().Set(std::make_shared<RewardDescMhFixed>(5), ESource::Stand, &source);
    // The node goes before a frame has handled the command, so the command is left with a source
    // that no longer exists.
    source.Destroy();
    _game->Step(2);
    EXPECT_EQ(Model().Mh, 5);
    EXPECT_TRUE(AreIconsFlying());
}

TEST_F(GrantingTest, ARewardOfAnUnknownKindThrows)
{
    struct Medal : RewardDesc
    {
        // The type claims to be money, yet the grant still fails: a known type value is not enough
        // when the class itself is unknown.
        ERewardType Type() const override { return ERewardType::Ms; }
    };

    Start();
    Send<RewardGrantCmd>().Set(std::make_shared<Medal>(), ESource::Qa);
    // Sending the command does not throw; the error comes out of the frames that handle it.
    EXPECT_THAT([this] { Frames(2); },
                testing::ThrowsMessage<std::logic_error>(testing::StartsWith("unknown reward ")));
}
}
}
