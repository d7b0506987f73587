/*
 * Checks how an animator splits a value among flying coins, when the target hears of the start,
 * the steps and the end, and where a coin is during its flight. The fixture links a container, a
 * noting target and the animator, and a launch then plays out as the test steps time. Steps are a
 * quarter of a second, the same as the delay between icons, and exact in binary, so notes and
 * positions can be compared for equality.
 */
#include "Game/UI/Common/FlyIcons/UiFlyIconSimpleTarget.h"
#include "Game/UI/TestUiRoot.h"

#include <gmock/gmock.h>

namespace Game
{
namespace
{
using Engine::Placement;
using Engine::Vec2;
using Notes = std::vector<std::string>;

struct NotingTarget : UiFlyIconTarget
{
    using UiFlyIconTarget::UiFlyIconTarget;

    EFlyIconTargetId Id() const override { return EFlyIconTargetId::TopMs; }
    Engine::Node& Rt() const override { return GetNode(); }
    void OnFlyIconStartImpl() override { Calls.emplace_back("start"); }
    // Half of 1e10 does not fit in 32 bits, hence the wide type. The cast also keeps decimals out
    // of the notes.
    void OnFlyIconStep(float value) override { Calls.push_back(std::to_string(static_cast<long long>(value))); }
    void OnFlyIconEndImpl() override { Calls.emplace_back("end"); }

    Notes Calls;
};

// Icons fly for a second, a quarter of a second apart, to a counter whose centre is at (440, 900).
struct FlyIcons : testing::Test, Testing::TestUiRoot
{
    FlyIcons()
    {
        Config.Ux.Rewards = {.FlyIconsDuration = 1, .FlyIconsDelayBetweenIcons = 0.25f};
        Animator.Init(*this);
    }

    static Engine::Node& MakeCoin(Engine::Node& parent) { return parent.AddChild("Coin", Placement::Centered({9, 9})); }

    void Launch(int count, float value, float delay = 0, const Engine::Node* source = nullptr)
    {
        Animator.Launch(EFlyIconId::Ms, source, EFlyIconTargetId::TopMs, delay, count, value);
    }

    // Pass multiples of 0.25 only, as anything else is rounded to whole steps; 2 seconds make 8
    // steps.
    void Wait(float seconds) { Step(Engine::RoundToInt(seconds * 4), 0.25f); }

    // The order of these members matters: the animator is built from references to the container
    // and the counter.
    Engine::Node& Container = Canvas.AddChild("Container");
    NotingTarget& Counter =
        Canvas.AddChild("Counter", Placement::At(Engine::Anchor::TOP_RIGHT, {}, {200, 120})).Add<NotingTarget>();
    UiFlyIconsAnimator& Animator = Container.Add<UiFlyIconsAnimator>(
        {.IconsDesc = {{EFlyIconId::Ms, MakeCoin}}, .ContainerRt = Container, .CachedTargets = {&Counter}});
};

TEST_F(FlyIcons, TheValueIsSharedAmongTheIconsAndTheLastOneEndsTheBurst)
{
    // The last icon notes the end instead of a step, so a lone icon has no step. A value of 2.5
    // sends three icons rather than ten, and zero sends none. Shares are rounded with halves going
    // to the even number: 5 over two icons gives 2.5 and so 2, while 7 gives 3.5 and so 4.
    const struct
    {
        int Count;
        float Value;
        Notes Expected;
    } cases[] = {
        {10, 0, {}},
        {10, 0.5f, {"start", "end"}},
        {10, 2.5f, {"start", "1", "1", "end"}},
        {2, 5, {"start", "2", "end"}},
        {2, 7, {"start", "4", "end"}},
        {2, 1e10f, {"start", "5000000000", "end"}},
    };
    for (const auto& [count, value, expected] : cases)
    {
        Launch(count, value);
        Wait(2);
        EXPECT_EQ(std::exchange(Counter.Calls, {}), expected) << value;
    }
    EXPECT_EQ(Container.Children().size(), 3u) << "idle icons are used again";
}

TEST_F(FlyIcons, OverlappingLaunchesMakeOneBurst)
{
    EXPECT_TRUE(Animator.IsAllCompleted());
    Launch(2, 20);
    // The first pair lands at 1 and 1.25 seconds, the second at 2 and 2.25. When the first pair is
    // through, the second is still pending, so its last icon notes a 10 and no end.
    Launch(2, 6, 1);
    EXPECT_EQ(Counter.Calls, Notes{"start"});

    Wait(2);
    EXPECT_FALSE(Animator.IsAllCompleted());
    Wait(0.25f);
    EXPECT_TRUE(Animator.IsAllCompleted());
    EXPECT_EQ(Counter.Calls, (Notes{"start", "10", "10", "3", "end"}));
}

TEST_F(FlyIcons, AnIconWaitsUnseenAndThenFliesFromCentreToCentre)
{
    Launch(1, 1, 0.5f, &Canvas.AddChild("Card", Placement::At(Engine::Anchor::BOTTOM_LEFT, {}, {400, 200})));
    const Engine::Node& icon = *Container.Children().at(0);

    Wait(0.25f);
    EXPECT_FALSE(icon.IsActiveSelf());
    Wait(0.25f);
    EXPECT_TRUE(icon.IsActiveSelf());
    // The canvas reaches from (-540, -960) to (540, 960). A card of 400 by 200 in its bottom left
    // corner has its centre 200 to the right and 100 up from there.
    EXPECT_EQ(icon.AnchoredPos, Vec2(-340, -860));

    Wait(0.25f);
    // A quarter of the flight time covers only an eighth of the way, as the icon starts slowly: it
    // is at (-242.5, -640).
    EXPECT_EQ(icon.AnchoredPos, Vec2(-340, -860) + Vec2(780, 1760) / 8.0f);
    Wait(0.75f);
    EXPECT_EQ(icon.AnchoredPos, Vec2(440, 900));
    EXPECT_FALSE(icon.IsActiveSelf());

    // Without a source the same icon starts from the middle of the container, not from where it
    // last landed.
    Launch(1, 1);
    EXPECT_EQ(icon.AnchoredPos, Vec2(0, 0));
}

TEST_F(FlyIcons, MistakesInTheSceneAreReported)
{
    const auto launchGem = [&] { Animator.Launch(EFlyIconId::Mh, nullptr, EFlyIconTargetId::TopMs, 0, 1, 1); };
    EXPECT_THAT(launchGem, testing::ThrowsMessage<std::logic_error>(testing::StrEq("no prefab for Mh")));
    EXPECT_THROW(Animator.Launch(EFlyIconId::Ms, nullptr, EFlyIconTargetId::TopMh, 0, 1, 1), std::out_of_range);
    // The refused launches must leave nothing pending, or the animator would wait for icons that
    // do not exist.
    EXPECT_TRUE(Animator.IsAllCompleted());

    // Two targets with one id would make the destination ambiguous, so setting up the animator
    // fails.
    auto& twin = Canvas.Add<UiFlyIconSimpleTarget>({.Id = EFlyIconTargetId::TopMs, .Rt = Canvas});
    auto& animator = Canvas.Add<UiFlyIconsAnimator>({.ContainerRt = Container, .CachedTargets = {&Counter, &twin}});
    EXPECT_THROW(animator.Init(*this), std::invalid_argument);
}
}
}
