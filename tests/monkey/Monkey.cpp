/*
 * Plays the game at random through its input, to bring it into states that no scripted test would
 * reach. Play picks weighted gestures until enough frames have passed. A gesture queues presses
 * and releases, and Step then runs the frames through the watched game. Aiming prefers buttons
 * that move the game forward, so that a run gets somewhere. Choices are drawn from one generator
 * made from the seed, and the latest gestures are kept as notes for telling what led to a failure.
 */
#include "monkey/Monkey.h"

#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/Screens/ScreensCommands.h"
#include "Game/Features/Screens/ScreensService.h"
#include "Game/Helpers/MiscExtensions.h"
#include "engine/canvas/Button.h"
#include "engine/render/Fonts.h"
#include "engine/render/OffscreenTarget.h"

#include <fmt/format.h>

#include <array>

namespace Testing
{
using Engine::Node;
using Engine::Vec2;
using Game::MiscExtensions::GetRandom;
using Game::MiscExtensions::GetRandomIdxInWeightedSpread;

namespace
{
constexpr std::array LANGUAGES{"en", "pt", "ru"};
// A third of a second is listed three times, so half of the picks give slow frames and a run
// covers more game time.
constexpr std::array PACES{1.0f / 144, 1.0f / 60, 0.1f, 1.0f / 3, 1.0f / 3, 1.0f / 3};
// Frames that take no time, next to none, or a whole day. Zero is listed twice to come up more
// often.
constexpr std::array ODD_DELTAS{0.0f, 0.0f, 1e-7f, 0.3f, 5.0f, 86400.0f};
constexpr std::size_t GESTURES_KEPT = 16;

// A button that a player wants more, or less, than any other.
struct Liking
{
    std::string_view Name;
    float Weight;

    // Whether it changes the game whenever it is enabled, and never else. Storage rows are not so: they also ask for
    // the money, which the van only needs when it leaves.
    bool IsProbed = false;
};

// Weights are relative to the 1 of a button that is not listed, so an enabled Repair is chosen
// twelve times as often as an unlisted button.
constexpr Liking LIKINGS[]{
    {"Repair", 12, true},
    {"Staff", 6, true},
    {"Take", 6, true},
    {"Send", 8, true},
    {"LoadVan", 6, true},
    {"Ad", 6, true},
    {"Purchase", 2, true},
    {"Buy", 4, true},
    {"Relocate", 4, true},
    {"Clear", 1, true},
    {"Cancel", 0.3f, true},
    {"Close", 2},
    {"Add", 2},
    {"Detail", 0.5f},
    {"MergeToggle", 0.1f},
    {"ActiveOrdersToggle", 3},
    {"PendedOrdersToggle", 2},
};

Liking LikingOf(const Node& button)
{
    // An unlisted button gets a weight of 1 and is not probed. The result refers to the node's own
    // name, so it must not outlive the node.
    const auto* liking = std::ranges::find(LIKINGS, button.Name, &Liking::Name);
    return liking == std::end(LIKINGS) ? Liking{button.Name, 1} : *liking;
}

float WeightOf(const Node* button)
{
    // A disabled button keeps a small weight whatever its name, since tapping it must do no harm
    // either.
    return IsEnabledButton(*button) ? LikingOf(*button).Weight : 0.1f;
}

GameOptions OptionsFor(const Start& start, std::uint64_t seed, Engine::IRandom& random)
{
    // The language follows from the seed: seed 7 leaves 1 when divided by 3, which gives "pt".
    GameOptions options{.Content = &start.Content(), .Language = LANGUAGES[seed % LANGUAGES.size()], .Seed = seed};
    if (start.Save)
        options.Save = start.Save(start.Content().Configs, random);
    return options;
}
}

// The game gets the seed itself and the monkey its complement, so the two do not draw the same
// numbers. OptionsFor already uses the generator, so _random has to be declared before _watched.
// One seed in four turns on the flag passed here.
Monkey::Monkey(const Start& start, std::uint64_t seed, Tally& tally)
    : _start(start), _random(~seed), _watched(OptionsFor(start, seed, _random), seed % 4 == 0, tally)
{
}

void Monkey::Play(long framesCount)
{
    // Something to do, and how often.
    struct Gesture
    {
        void (Monkey::*Act)();
        float Weight;
    };
    // The weights add up to 826.1, so about 61 percent of the gestures are single taps, a restart
    // comes about once in 826, and the costly rasterising about once in 8,000.
    static constexpr std::array<Gesture, 16> GESTURES{{
        {&Monkey::TapButton, 500},
        {&Monkey::TapButtonAgainAndAgain, 40},
        {&Monkey::TapTwoButtonsAtOnce, 50},
        {&Monkey::HoldButton, 25},
        {&Monkey::ProbeButton, 30},
        {&Monkey::TapAnywhere, 60},
        {&Monkey::Drag, 30},
        {&Monkey::Idle, 25},
        {&Monkey::PressHotKey, 10},
        {&Monkey::CatchOffer, 12},
        {&Monkey::ChangePace, 15},
        {&Monkey::Resize, 5},
        {&Monkey::VisitBackground, 8},
        {&Monkey::Restart, 1},
        {&Monkey::Draw, 15},
        {&Monkey::Rasterise, 0.1f},
    }};

    if (_start.IsDamaged)
        _watched.RestartDamaged(_random);
    // The count is checked between gestures, so the last one may run past it. Some gestures, such
    // as Draw and ChangePace, pass no frames at all.
    while (FramesCount() < framesCount)
        (this->*GESTURES[GetRandomIdxInWeightedSpread(GESTURES, _random, &Gesture::Weight)].Act)();
    Note("the last restart");
    _watched.Restart();
}

void Monkey::TapButton()
{
    QueueTap(AimAtButton());
    Step(_random.Int(1, 4));
}

void Monkey::TapButtonAgainAndAgain()
{
    // Aims once, so the later taps hit whatever the first one has brought to this point.
    const Vec2 point = AimAtButton();
    for (int left = _random.Int(2, 6); left > 0; --left)
    {
        QueueTap(point);
        Step();
    }
}

// The second tap lands a frame later, on whatever has taken the place of its button.
void Monkey::TapTwoButtonsAtOnce()
{
    QueueTap(AimAtButton());
    QueueTap(AimAtButton());
    Step(2);
}

void Monkey::HoldButton()
{
    const Vec2 point = AimAtButton();
    Queue(EAction::Press, point);
    Step(_random.Int(1, 30));
    // The window may change under the held press, while the point stays where it was.
    if (Chance(0.1f))
        Resize();
    if (Chance(0.1f))
        VisitBackground();
    Note("let go");
    // One release in five lands at a random point, which may be off the button.
    Queue(EAction::Release, Chance(0.8f) ? point : AnyPoint());
    Step();
}

void Monkey::ProbeButton()
{
    std::vector<Node*> buttons = SeenButtons();
    // Keeps the buttons whose being enabled promises a change, as the probe needs. Without one the
    // gesture ends with no frame passed.
    std::erase_if(buttons, [](const Node* button) { return !LikingOf(*button).IsProbed; });
    if (buttons.empty())
        return;

    Node& button = *GetRandom(buttons, _random);
    Note("probe " + PathOf(button));
    _watched.Probe(button);
}

// Several times, since that is how a car gets washed.
void Monkey::TapAnywhere()
{
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap at {}, {}", point.x, point.y));
    for (int left = _random.Int(1, 6); left > 0; --left)
    {
        QueueTap(point);
        Step();
    }
}

void Monkey::Drag()
{
    const Vec2 from = AnyPoint();
    // The end may lie a quarter of the window outside it on any side: at a width of 1000, from
    // -250 to 1250.
    const Vec2 to = AnyPoint() * 1.5f - _game.Display.Pixels * 0.25f;
    Note(fmt::format("drag from {}, {} to {}, {}", from.x, from.y, to.x, to.y));
    Queue(EAction::Press, from);
    const int stepsCount = _random.Int(1, 8);
    for (int i = 1; i <= stepsCount; ++i)
    {
        // Zero frames leave several moves in the queue for the same frame.
        Step(_random.Int(0, 3));
        Queue(EAction::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(stepsCount)));
    }
    Queue(EAction::Release, to);
    Step();
}

void Monkey::Idle()
{
    Step(_random.Int(5, 50));
}

// Only a tester's game listens: money, an offer, and time at one or five times its speed.
void Monkey::PressHotKey()
{
    using enum Engine::EKey;
    const Engine::EKey key = GetRandom(std::array{M, F, Alpha1, Alpha5}, _random);
    Note("press " + KeyName(key));
    _game.Facilities().Input.QueueKey(key);
    Step();
}

// Offers are too rare to wait for, so the next one is called early.
void Monkey::CatchOffer()
{
    auto& offers = _game.Service<Game::FastOffersService>();
    // Leaves a thousandth of a second on the offer's timer, so it runs out in the next frame of
    // ordinary length.
    offers.TryPopSecsBeforeNextOffer(offers.SecsBeforeNextOffer() - 0.001f);
    // Hides the open screen so that it does not stand in the offer's way.
    if (const auto screen = _game.Service<Game::ScreensService>().TopShownScreen())
        _game.Send<Game::ScreenHideCmd>().Set(*screen);
    Step(_random.Int(2, 8));

    const std::vector<Node*> icons = FindAll(_game.Root(), "OfferIcon");
    if (icons.empty())
        return;

    Note("tap an offer's icon");
    QueueTap(GetRandom(icons, _random)->WorldBounds().Center());
    // Half of the time another tap follows at once, so it meets the game just as the offer's
    // screen opens.
    if (Chance(0.5f))
        QueueTap(AimAtButton());
    Step(2);
}

void Monkey::ChangePace()
{
    _pace = GetRandom(PACES, _random);
}

void Monkey::Resize()
{
    FakeDisplay& display = _game.Display;
    const auto height = static_cast<float>(_random.Int(400, 1400));
    // Mostly a portrait window, and in three cases of ten possibly a wide one. The lower bound
    // matters for small windows: a height of 400 at 0.3 would give 120, which becomes 240.
    display.Pixels = {std::max(std::round(height * _random.Float(0.3f, Chance(0.7f) ? 0.7f : 2.5f)), 240.0f), height};
    display.Safe.reset();
    if (Chance(0.3f))
        display.Safe = Engine::Rect{{0, 20}, display.Pixels - Vec2{0, 60}};
    Note(fmt::format("resize to {} by {}", display.Pixels.x, display.Pixels.y));
    Step();
}

void Monkey::VisitBackground()
{
    Note("visit the background");
    _watched.VisitBackground();
}

void Monkey::Restart()
{
    Note("restart");
    // From a damaged start, 70 percent of restarts damage the save again, 6 percent are kills and
    // 24 percent are ordinary. Otherwise one in five is a kill.
    if (_start.IsDamaged && Chance(0.7f))
        _watched.RestartDamaged(_random);
    else if (Chance(0.2f))
        _watched.Kill();
    else
        _watched.Restart();
}

void Monkey::Draw()
{
    // The commands are thrown away: building them in this state is the whole point, and no frame
    // passes.
    Engine::DrawList commands;
    _game.Runtime().GetScene().Draw(commands);
}

// Twice, because the second picture redraws only what has changed.
void Monkey::Rasterise()
{
    Note("rasterise");
    const Vec2 pixels = _game.Display.Pixels;
    Engine::OffscreenTarget target({Engine::ToInt(pixels.x), Engine::ToInt(pixels.y)}, SPANNER_ASSETS_DIR,
                                   ShippedFonts());
    Engine::DrawList commands;
    for (int i = 0; i < 2; ++i)
    {
        // The tap and its frames give the second picture something that may have changed.
        TapButton();
        _game.Runtime().GetScene().Draw(commands);
        target.Draw(commands);
    }
}

// Mostly those of the open screen, or the monkey would leave each screen before it got anything done there.
std::vector<Node*> Monkey::SeenButtons()
{
    // With a screen open, six picks in ten look at its buttons alone, and the rest take the whole
    // scene.
    const auto screen = _game.Service<Game::ScreensService>().TopShownScreen();
    std::vector<Node*> nodes =
        SeenNodes(screen && Chance(0.6f) ? _game.Ctx().Ui().GetScreen(*screen).GetNode() : _game.Root());
    std::erase_if(nodes, [](const Node* node) { return !node->Find<Engine::Button>(); });
    return nodes;
}

// Any point, when the few buttons that it tries are all covered or scrolled away.
Vec2 Monkey::AimAtButton()
{
    std::vector<Node*> buttons = SeenButtons();
    for (int triesLeft = 4; triesLeft > 0 && !buttons.empty(); --triesLeft)
    {
        const Node* button = buttons[GetRandomIdxInWeightedSpread(buttons, _random, WeightOf)];
        if (_game.CanReach(*button))
        {
            Note("aim at " + PathOf(*button));
            return button->WorldBounds().Center();
        }
        // A button out of reach is dropped, so that the remaining tries go to others.
        std::erase(buttons, button);
    }
    Note("aim anywhere");
    return AnyPoint();
}

Vec2 Monkey::AnyPoint()
{
    return Vec2{_random.Value(), _random.Value()} * _game.Display.Pixels;
}

void Monkey::QueueTap(Vec2 point)
{
    Queue(EAction::Press, point);
    Queue(EAction::Release, point);
}

void Monkey::Step(int framesCount)
{
    // One frame in ten takes an odd length instead of the current pace, drawn anew for each frame.
    for (int i = 0; i < framesCount; ++i)
        _watched.Step(Chance(0.1f) ? GetRandom(ODD_DELTAS, _random) : _pace);
}

void Monkey::Note(const std::string& gesture)
{
    // Names the coming frame, since that is the one in which the gesture takes effect.
    _lastGestures.push_back(fmt::format("frame {}: {}", FramesCount() + 1, gesture));
    if (_lastGestures.size() > GESTURES_KEPT)
        _lastGestures.pop_front();
}
}
