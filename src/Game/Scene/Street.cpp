#include "Game/Scene/Street.h"

#include "Game/Scene/Frames.h"
#include "Game/UI/Washing/UiWashingPanel.h"
#include "Game/World/WorldCtx.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
// Places are measured from the middle of the backdrop, which is the middle of the screen.
constexpr Engine::Vec2 BACKDROP_SIZE{1500, 3000};
constexpr Engine::Vec2 SIGN_POS{48, 285};
constexpr Engine::Vec2 SIGN_SIZE{440, 90};
constexpr Engine::Vec2 CAR_POS{0, -433};
constexpr Engine::Vec2 CAR_SIZE{860, 376};
constexpr float CAR_OFFSCREEN_X = (BACKDROP_SIZE.x + CAR_SIZE.x) / 2;
constexpr Engine::Vec2 BAR_POS{0, -160};
constexpr Engine::Vec2 REWARD_POS{0, -30};

// A hand that keeps tapping a car which has arrived and still has all its dirt.
class TapInvitation final : public Engine::Behaviour
{
public:
    struct Refs
    {
        Node& Hint;
        Node& Hand;
        const Engine::Image& Dirt;
    };

    TapInvitation(Node& car, Refs refs) : Behaviour(car), _refs(refs) {}

private:
    static constexpr double RADIANS_PER_SEC = 7;
    static constexpr float SWELL = 0.08f;

    void OnFrame() override
    {
        _refs.Hint.SetActive(GetNode().AnchoredPos.x == 0 && _refs.Dirt.GetColor().A == 1);
        const auto wave = static_cast<float>(std::sin(GetFacilities().Time.Now() * RADIANS_PER_SEC));
        _refs.Hand.Scale = Engine::Vec2(1 - SWELL + SWELL * wave);
    }

    Refs _refs;
};

void AddTapInvitation(Node& car, const Engine::Image& dirt)
{
    Node& hint = AddPlate(car, Placement::Centered({480, 84}, {30, -128}), NAVY.WithAlpha(0.9f), 42);
    hint.Name = "TapHint";
    hint.SetActive(false);
    AddLabel(hint, Placement::Fill({.Left = 110, .Right = 30}), {.Size = 40}, "washing.tap");
    Node& hand = AddIcon(hint, Placement::Centered({170, 170}, {-210, 40}), Art("icons/tap")).GetNode();
    car.Add<TapInvitation>({.Hint = hint, .Hand = hand, .Dirt = dirt});
}

WorldWashingCar& BuildCar(Node& world)
{
    Node& car = world.AddChild("Car", Placement::Centered(CAR_SIZE, CAR_POS));
    AddImage(car, Placement::Bottom(80, {.Bottom = -25}), Art("world/car_shadow"));
    Engine::Image& body = AddImage(car, Placement::Fill(), {});
    body.GetNode().Name = "Body";
    Node& dirtNode = car.AddChild("Dirt");
    auto& mask = dirtNode.Add<Engine::SpriteMask>();
    auto& dirt = dirtNode.Add<Engine::Image>(Art("world/dirt"));
    AddTapInvitation(car, dirt);
    return car.Add<WorldWashingCar>({.LeftPosX = -CAR_OFFSCREEN_X,
                                     .RightPosX = CAR_OFFSCREEN_X,
                                     .CarTf = car,
                                     .CarSr = body,
                                     .Mask = mask,
                                     .DirtSr = dirt});
}

Engine::ParticleEffect& BuildSuds(Node& world)
{
    return world.AddChild("Suds", Placement::Centered({}))
        .Add<Engine::ParticleEffect>({.Sprites = {Art("world/bubble"), Art("world/foam"), Art("world/bubble")},
                                      .Count = 12,
                                      .MinSize = 36,
                                      .MaxSize = 110,
                                      .MinSpeed = 70,
                                      .MaxSpeed = 320,
                                      .MinLife = 0.45f,
                                      .MaxLife = 0.9f,
                                      .Acceleration = {0, 260}});
}

// The rim and the sponge are children of the bar, so that they grow and shrink with it.
UiProgressBar& BuildWashBar(Node& panel)
{
    const Bar bar = AddBar(panel, Placement::Centered({520, 60}, BAR_POS), WELL, BLUE);
    Node& node = bar.Progress.GetNode();
    node.Name = "WashBar";
    AddImage(node, Placement::Fill(Insets::All(-4)), Outline(WHITE, 34));
    AddIcon(node, Placement::At(Anchor::LEFT, {-84, 10}, {112, 112}), Art("icons/sponge"));
    return bar.Progress;
}

// A pill that takes the width of its amount.
Price BuildWashReward(Node& panel)
{
    constexpr float HEIGHT = 124;
    Node& node = AddPlate(panel, Placement::Centered({0, HEIGHT}, REWARD_POS), CARD, HEIGHT / 2);
    node.Name = "WashReward";
    auto& row = node.Add<UiHorizontalAligner>(
        {.Mode = UiHorizontalAligner::EMode::Resize, .Space = 16, .OffsetLeft = 18, .OffsetRight = 44});
    AddRowIcon(row, 92, Art("icons/coin"));
    return {row, AddRowLabel(row, {.Size = 72, .Color = INK})};
}
}

WorldCtx& BuildWorld(Node& camera)
{
    Node& world = camera.AddChild("World", Placement::Centered({}));
    AddImage(world, Placement::Centered(BACKDROP_SIZE), Art("world/garage"));
    AddLabel(world, Placement::Centered(SIGN_SIZE, SIGN_POS), {.Size = 60}, "splash.name");
    return world.Add<WorldCtx>({.WashingCar = BuildCar(world), .WashingPs = BuildSuds(world)});
}

void BuildWashingPanel(Node& layer)
{
    Node& panel = layer.AddChild("WashingPanel");
    UiProgressBar& bar = BuildWashBar(panel);
    const Price reward = BuildWashReward(panel);
    Node& iconSource = panel.AddChild("FlyIconSource", Placement::Centered({}, REWARD_POS));
    panel.Add<UiWashingPanel>({.Base = PanelBase(panel),
                               .Bar = bar,
                               .RewardText = reward.Amount,
                               .RewardAligner = reward.Row,
                               .FlyIconSourceRt = iconSource});
}
}
