/*
 * Lays out the car-washing view in two separate trees. BuildWorld hangs the backdrop, signs, car
 * and suds under the camera and hands the car and suds to the WorldCtx it returns.
 * BuildWashingPanel puts the progress bar and the reward pill on a UI layer and wires them into a
 * UiWashingPanel. The nodes are built first and then passed by reference to the component that
 * drives them. Both trees place things from their middle, so the position constants have to be
 * tuned together.
 */
#include "Game/Scene/Street.h"

#include "Game/Scene/Frames.h"
#include "Game/UI/Washing/UiWashingPanel.h"
#include "Game/World/WorldCtx.h"

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
// Places are measured from the middle of the backdrop, which is the middle of the screen.
constexpr Engine::Vec2 BACKDROP_SIZE{1500, 3000};
constexpr Engine::Vec2 SIGN_POS{48, 285};
constexpr Engine::Vec2 SIGN_SIZE{440, 90};
constexpr Engine::Vec2 WASH_SIGN_POS{-130, 52};
constexpr Engine::Vec2 WASH_SIGN_SIZE{470, 72};
constexpr Engine::Vec2 CAR_POS{0, -433};
constexpr Engine::Vec2 CAR_SIZE{860, 376};
// Half the backdrop plus half the car, (1500 + 860) / 2 = 1180. A car centred there has its near
// edge at 1180 - 430 = 750, exactly the backdrop's edge, so it is just out of view.
constexpr float CAR_OFFSCREEN_X = (BACKDROP_SIZE.x + CAR_SIZE.x) / 2;
constexpr Engine::Vec2 BAR_POS{0, -160};
constexpr Engine::Vec2 REWARD_POS{0, -56};

// Hangs on the garage's roller door.
void BuildWashSign(Node& world)
{
    // The icon ends at 14 + 56 = 70, so the label's left inset of 72 keeps the text clear of it.
    Node& sign = AddPlate(world, Placement::Centered(WASH_SIGN_SIZE, WASH_SIGN_POS), CARD, 18);
    AddIcon(sign, Placement::At(Anchor::LEFT, {14, 0}, {56, 56}), Art("icons/tap"));
    AddLabel(sign, Placement::Fill({.Left = 72, .Right = 16}), {.Size = 36, .Color = INK}, "washing.tap");
}

// The shadow, body and dirt are children of the car node, so moving that one node carries them
// along. The body starts without a picture, while the dirt has its own from the start. The mask
// sits on the same node as the dirt image.
WorldWashingCar& BuildCar(Node& world)
{
    Node& car = world.AddChild("Car", Placement::Centered(CAR_SIZE, CAR_POS));
    AddImage(car, Placement::Bottom(80, {.Bottom = -25}), Art("world/car_shadow"));
    Engine::Image& body = AddImage(car, Placement::Fill(), {});
    body.GetNode().Name = "Body";
    Node& dirtNode = car.AddChild("Dirt");
    auto& mask = dirtNode.Add<Engine::SpriteMask>();
    auto& dirt = dirtNode.Add<Engine::Image>(Art("world/dirt"));
    return car.Add<WorldWashingCar>({.LeftPosX = -CAR_OFFSCREEN_X,
                                     .RightPosX = CAR_OFFSCREEN_X,
                                     .CarTf = car,
                                     .CarSr = body,
                                     .Mask = mask,
                                     .DirtSr = dirt});
}

// The node has no size and sits in the middle of the world, so the burst spreads from a point
// there.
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
    // The rim reaches 4 units past the bar on each side. That makes it 60 + 8 = 68 high, and its
    // radius of 34 is half of that, which keeps the ends round.
    AddImage(node, Placement::Fill(Insets::All(-4)), Outline(WHITE, 34));
    AddIcon(node, Placement::At(Anchor::LEFT, {-84, 10}, {112, 112}), Art("icons/sponge"));
    return bar.Progress;
}

// A pill that takes the width of its amount.
Price BuildWashReward(Node& panel)
{
    constexpr float HEIGHT = 124;
    // The width starts at 0 because the aligner sets it. An amount 100 wide gives 18 + 92 + 16 +
    // 100 + 44 = 270.
    Node& node = AddPlate(panel, Placement::Centered({0, HEIGHT}, REWARD_POS), NAVY, HEIGHT / 2);
    node.Name = "WashReward";
    auto& row = node.Add<UiHorizontalAligner>(
        {.Mode = UiHorizontalAligner::EMode::Resize, .Space = 16, .OffsetLeft = 18, .OffsetRight = 44});
    AddRowIcon(row, 92, Art("icons/coin"));
    return {row, AddRowLabel(row, {.Size = 72, .Color = AMBER})};
}
}

WorldCtx& BuildWorld(Node& camera)
{
    Node& world = camera.AddChild("World", Placement::Centered({}));
    AddImage(world, Placement::Centered(BACKDROP_SIZE), Art("world/garage"));
    AddLabel(world, Placement::Centered(SIGN_SIZE, SIGN_POS), {.Size = 60}, "splash.name");
    BuildWashSign(world);
    // Braced initialisers run from left to right, so the car joins the world before the suds.
    return world.Add<WorldCtx>({.WashingCar = BuildCar(world), .WashingPs = BuildSuds(world)});
}

void BuildWashingPanel(Node& layer)
{
    Node& panel = layer.AddChild("WashingPanel");
    UiProgressBar& bar = BuildWashBar(panel);
    const Price reward = BuildWashReward(panel);
    // An empty point at the pill's centre. It is a sibling of the pill, so it stays put when the
    // pill changes its width.
    Node& iconSource = panel.AddChild("FlyIconSource", Placement::Centered({}, REWARD_POS));
    panel.Add<UiWashingPanel>({.Base = PanelBase(panel),
                               .Bar = bar,
                               .RewardText = reward.Amount,
                               .RewardAligner = reward.Row,
                               .FlyIconSourceRt = iconSource});
}
}
