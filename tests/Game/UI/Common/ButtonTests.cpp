/*
 * Sends pointer events to the common button and the ad button and checks their look, their events
 * and the commands they send. The ad button moves between idle, where it may shake, and loading,
 * where the spinner turns in place of its body. A tap leads to loading, and the command's callback
 * or hiding the button leads back. Commands are read from the pools after moving these to the next
 * frame.
 */
#include "Game/UI/Common/Buttons/UiAdButton.h"
#include "Game/UI/Common/Buttons/UiButtonExt.h"
#include "Game/UI/Common/WidgetTest.h"

namespace Game
{
namespace
{
using ButtonTest = WidgetTest;

TEST_F(ButtonTest, OnlyAnEnabledButtonAnswersAndItsLookSaysSo)
{
    const Engine::Sprite on("on.svg");
    const Engine::Sprite off("off.svg");
    Engine::Node& node = AddBox({200, 100});
    Engine::Image& image = node.Add<Engine::Image>();
    UiButtonExt& button = node.Add<UiButtonExt>({.Image = image, .SpriteEnabled = on, .SpriteDisabled = off});
    std::string heard;
    const auto down = button.EvPointerDown.Subscribe([&] { heard += "down "; });
    const auto up = button.EvPointerUp.Subscribe([&] { heard += "up "; });
    const auto set = button.EvEnabledSet.Subscribe([&](bool isEnabled) { heard += isEnabled ? "on " : "off "; });
    button.UpdateOnClick([&] { heard += "replaced "; });
    // Replaces the handler above instead of joining it, so "replaced " must never be heard.
    button.UpdateOnClick([&] { heard += "click "; });

    button.SetEnabled(false);
    Tap(node);
    EXPECT_EQ(image.GetSprite(), off);

    button.SetEnabled(true);
    Point(EAction::Press, node.WorldPosition());
    // Pressing leaves the colour at its default; only the sprite tells enabled from disabled.
    EXPECT_EQ(image.GetColor(), Engine::Color{});
    Point(EAction::Release, node.WorldPosition());
    EXPECT_EQ(image.GetSprite(), on);

    button.UpdateOnClick({});
    Tap(node);
    // The tap on the disabled button left no trace between "off" and "on". An empty handler
    // silences the click of the last tap, but the pointer events still come.
    EXPECT_EQ(heard, "off on down up click down up ");
}

struct AdButtonTest : WidgetTest
{
    UiAdButton& ShowButton(bool withShakeAnim)
    {
        // Set before Init so that the button starts with an interval of one second.
        Content.Ux.AdButtonShakeInterval = 1;
        UiAdButton& button = Node.Add<UiAdButton>({.Image = Node.Add<Engine::Image>(),
                                                   .WithShakeAnim = withShakeAnim,
                                                   .BodyGO = Body,
                                                   .LoadingGO = Spinner,
                                                   .ShakeAnim = {Node}});
        button.Init(*this);
        button.SetAdId(AD_ID);
        button.OnShow();
        return button;
    }

    // Goes frame by frame and returns at the first change of rotation, so on success less than the
    // given time may have passed. A false result means that the whole time went by without
    // movement.
    bool MovesWithin(const Engine::Node& node, float seconds)
    {
        const float rotation = node.Rotation;
        for (float passed = 0; passed < seconds && node.Rotation == rotation; passed += FRAME)
            Pass(FRAME);
        return node.Rotation != rotation;
    }

    // LooksIdle and LooksLoading are not opposites: with both parts or neither of them shown, both
    // are false.
    bool LooksIdle() const { return Body.IsActiveSelf() && !Spinner.IsActiveSelf(); }
    bool LooksLoading() const { return !Body.IsActiveSelf() && Spinner.IsActiveSelf(); }

    // Not the default, so that a forgotten id shows.
    static constexpr auto AD_ID = static_cast<EAdId>(7);

    Engine::Node& Node = AddBox({200, 100});
    Engine::Node& Body = Node.AddChild("Body");
    Engine::Node& Spinner = Node.AddChild("Spinner");
    Vesk::IVeskNfSignalRead<AdRewardedStartCmd>& Starts = Pools.GetNfSignalRead<AdRewardedStartCmd>();
    Vesk::IVeskNfSignalRead<AdRewardedStopCmd>& Stops = Pools.GetNfSignalRead<AdRewardedStopCmd>();
};

TEST_F(AdButtonTest, AsksOnceAndSpinsInsteadOfShakingUntilCalledBack)
{
    ShowButton(true);
    EXPECT_TRUE(LooksIdle());
    EXPECT_TRUE(MovesWithin(Node, 1.1f));

    Tap(Node);
    // The second tap finds the button loading and must not send another request.
    Tap(Node);
    Pools.OnNextFrame();
    ASSERT_EQ(Starts.Count(), 1);
    EXPECT_EQ(Starts.GetAny().Id, AD_ID);
    EXPECT_TRUE(LooksLoading());
    // Three shake intervals pass without a shake.
    EXPECT_FALSE(MovesWithin(Node, 3));
    EXPECT_TRUE(MovesWithin(Spinner, FRAME));

    Starts.GetAny().CbVisualLoadingEnd();
    EXPECT_TRUE(LooksIdle());
    EXPECT_FALSE(MovesWithin(Spinner, 0.5f));
    // Shaking resumes a full interval after the callback: 0.5 s went by in the line above, and 0.6
    // s more makes 1.1 s, just over the interval of 1.
    EXPECT_TRUE(MovesWithin(Node, 0.6f));
}

TEST_F(AdButtonTest, HidingWithdrawsARequestOnlyWhileItLoads)
{
    UiAdButton& button = ShowButton(true);
    Tap(Node);
    button.OnHide();
    // The first hide has already ended the loading, so this one has no request to withdraw and the
    // count stays at 1.
    button.OnHide();
    Pools.OnNextFrame();

    ASSERT_EQ(Stops.Count(), 1);
    EXPECT_EQ(Stops.GetAny().Id, AD_ID);
    EXPECT_TRUE(LooksIdle());
    EXPECT_FALSE(MovesWithin(Node, 3));
}

TEST_F(AdButtonTest, StaysStillWithoutTheShakeOption)
{
    ShowButton(false);
    // Three intervals, long enough for a shake to show if the option were ignored.
    EXPECT_FALSE(MovesWithin(Node, 3));
}
}
}
