/*
 * Builds the two views of the player's needs: a panel with three small chips, and a dialog with a
 * large gauge, a text on the buff and two options to buy. Chips and large gauges take the same
 * path: AddGaugeBack makes the rim, the caller adds an icon and a percent label, and FinishGauge
 * adds the bar and the UiNeedItem that ties them together. The dialog has a group for each need,
 * while its title, buff text, options and timer are shared by the three. Thresholds and figures
 * are read from ConfigNeeds during building.
 */
#include "Game/Scene/NeedViews.h"

#include "Game/Helpers/StrHelper.h"
#include "Game/Scene/Frames.h"
#include "Game/UI/Needs/UiNeedScreen.h"
#include "Game/UI/Needs/UiNeedsPanel.h"

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
// Three chips and two gaps take 3 * 332 + 2 * 14 = 1024 across.
constexpr Engine::Vec2 CHIP_SIZE{332, 96};
constexpr float CHIPS_GAP = 14;
constexpr float GAUGE_RADIUS = 34;
constexpr float RIM_WIDTH = 7;

constexpr Engine::Vec2 DIALOG_SIZE{940, 1020};
constexpr float PADDING = 40;
constexpr float OPTION_HEIGHT = 200;

// How the scene names a need: its nodes by Name, its picture and its texts by Key.
struct NeedNames
{
    ENeed Need;
    std::string Name;
    std::string Key;

    // The key has to match both the picture and the texts: "food" leads to icons/food and, for
    // "timer", to need.food.timer.
    Engine::Sprite Icon() const { return Art("icons/" + Key); }
    Engine::LocalizedString Text(const std::string& what) const { return {"need." + Key + "." + what}; }
};

const NeedNames HEALTH{ENeed::Health, "Health", "health"};
const NeedNames MENTAL{ENeed::Mental, "Mental", "mental"};
const NeedNames FOOD{ENeed::Food, "Food", "food"};

// The background is covered but for its rim, which lights up while an offer is waiting.
Engine::Image& AddGaugeBack(Node& parent, const NeedNames& need, const Placement& place)
{
    // The image gets no sprite here. FinishGauge passes it on as BgImg, along with the sprites for
    // its states.
    auto& back = parent.AddChild(need.Name, place).Add<Engine::Image>();
    // Taking the rim's width off the radius, 34 - 7 = 27, keeps the inner curve parallel to the
    // outer one.
    AddPlate(back.GetNode(), Placement::Fill(Insets::All(RIM_WIDTH)), NAVY, GAUGE_RADIUS - RIM_WIDTH);
    return back;
}

// A gauge is green exactly while its need gives the buff, and a notch on the bar marks where that begins.
UiNeedItem& FinishGauge(Engine::Image& back, ENeed need, const ConfigNeeds& config, const Placement& barPlace,
                        Engine::Text& percent)
{
    Node& node = back.GetNode();
    const Bar bar = AddBar(node, barPlace, Color::FromRgb(0x31466F), GREEN);
    // Serves as an anchor, a share of the bar's width, so the threshold must lie between 0 and 1.
    // At 0.6 the notch stands at 60% of the bar; the insets of -2 then make it 4 wide.
    const float notchX = config.BuffThreshold;
    AddImage(bar.Progress.GetNode(), Placement::Between({notchX, 0}, {notchX, 1}, {.Left = -2, .Right = -2}),
             Engine::Sprite::Solid().Tinted(NAVY));

    // Rim and filler share one colour, so they change together.
    const auto look = [](Color color) {
        return UiNeedItem::Sprites{Rounded(color, GAUGE_RADIUS), FillerSprite(color)};
    };
    // The low threshold is half the other: with a BuffThreshold of 0.6, amber covers the range
    // between 0.3 and 0.6 and coral what lies under it. BuildChip adds its button before it calls
    // FinishGauge, or Find would miss it; a large gauge has no button to find.
    return node.Add<UiNeedItem>({.Need = need,
                                 .BgNoOptionsSprite = Rounded(NAVY, GAUGE_RADIUS),
                                 .High = look(GREEN),
                                 .ThresholdMedium = config.BuffThreshold,
                                 .Medium = look(AMBER),
                                 .ThresholdLow = config.BuffThreshold / 2,
                                 .Low = look(CORAL),
                                 .BgImg = back,
                                 .Bar = bar.Progress,
                                 .FillerImg = bar.Filler,
                                 .Text = percent,
                                 .Btn = node.Find<UiButton>()});
}

UiNeedItem& BuildChip(Node& panel, const NeedNames& need, const ConfigNeeds& config, float slot)
{
    // Slots count from the middle: -1, 0 and 1 give offsets of -346, 0 and 346.
    const Engine::Vec2 pos{slot * (CHIP_SIZE.x + CHIPS_GAP), 0};
    Engine::Image& back = AddGaugeBack(panel, need, Placement::Centered(CHIP_SIZE, pos));
    Node& chip = back.GetNode();
    chip.Add<UiButton>({.Image = back});
    AddIcon(chip, Placement::At(Anchor::LEFT, {18, 0}, {58, 58}), need.Icon());
    Engine::Text& percent =
        AddLabel(chip, Placement::Right(90, {.Right = 18}), {.Size = 32, .Alignment = Anchor::RIGHT});
    // Leaves the bar 332 - 88 - 116 = 128 wide, clear of the icon, which ends at 76, and of the
    // label, which takes the last 108.
    return FinishGauge(back, need.Need, config, Placement::Fill({88, 33, 116, 33}), percent);
}

UiNeedItem& BuildBigGauge(Node& card, const NeedNames& need, const ConfigNeeds& config)
{
    // No position is passed in, so the gauges of all three needs lie on the same spot of the card
    // and just one should be active at a time.
    Engine::Image& back = AddGaugeBack(card, need, Placement::Top(210, {PADDING, 104, PADDING}));
    Node& gauge = back.GetNode();
    AddIcon(gauge, Placement::At(Anchor::LEFT, {34, 0}, {144, 144}), need.Icon());
    // Starts at 210, past the icon's end at 178. Of the remaining 860 - 250 = 610, the name takes
    // 420 and the percentage 170.
    Node& captions = gauge.AddChild("Captions", Placement::Top(76, {210, 28, 40}));
    AddLabel(captions, Placement::Left(420), {.Size = 52, .Alignment = Anchor::LEFT}, need.Text("name").Entry);
    Engine::Text& percent = AddLabel(captions, Placement::Right(170), {.Size = 52, .Alignment = Anchor::RIGHT});
    return FinishGauge(back, need.Need, config, Placement::Bottom(52, {210, 0, 40, 40}), percent);
}

// The buff's text, with the figures of the configuration filled in.
Engine::LocalizedString WithFigures(Engine::LocalizedString text, const ConfigNeeds& config, Color color)
{
    // The text is the caller's copy, so setting variables here changes nothing else. Each figure
    // becomes a percentage first and is then wrapped in the colour.
    text.SetVariable("threshold", StrHelper::UiColor(StrHelper::StrPercent(config.BuffThreshold), color));
    text.SetVariable("bonus", StrHelper::UiColor(StrHelper::StrPercent(config.BuffValue), color));
    return text;
}

UiNeedScreen::NeedGroup BuildGroup(Node& card, const NeedNames& need, const ConfigNeeds& config)
{
    // The figures are green in the text for an active buff and coral in the one for a lost buff.
    return {.Item = BuildBigGauge(card, need, config),
            .HeadBuffOnLocStr = need.Text("head_on"),
            .HeadBuffOffLocStr = need.Text("head_off"),
            .TimerLocStr = need.Text("timer"),
            .BuffOnLocStr = WithFigures(need.Text("buff_on"), config, GREEN_INK),
            .BuffOffLocStr = WithFigures(need.Text("buff_off"), config, CORAL_INK)};
}

UiNeedOption& BuildOption(Node& tray, const std::string& name, const Placement& place)
{
    constexpr float BUTTON_WIDTH = 240;
    Node& row = AddPlate(tray, place, WHITE, 28);
    // AddPlate takes no name, so the row gets its own afterwards.
    row.Name = name;
    // The right inset of 280 clears the button, which takes 240 plus 24 from the edge, and leaves
    // 16 between them.
    Node& texts = row.AddChild("Texts", Placement::Fill({28, 16, BUTTON_WIDTH + 40, 16}));
    Engine::Text& title = AddLabel(texts, Placement::Top(68), {.Size = 40, .Color = INK, .Alignment = Anchor::LEFT});
    // The texts have 200 - 32 = 168 in height: the title fills the top 68, and the effects, 50 and
    // 2 from the bottom, follow at 70 and 118 without touching.
    const auto addEffect = [&](float bottom, Color color) -> Engine::Text& {
        return AddLabel(texts, Placement::Bottom(48, {.Bottom = bottom}), {.Color = color, .Alignment = Anchor::LEFT});
    };

    const Placement buttonPlace = Placement::At(Anchor::RIGHT, {-24, 0}, {BUTTON_WIDTH, 120});
    UiButtonExt& button = AddButtonExt(row, "Buy", buttonPlace, EButtonColor::Green);
    const Price price = AddPrice(FaceOf(button), Placement::Fill(), Art("icons/coin"), {.Size = 42});
    // The delta texts of all three needs are handed over, but there are two lines, so an option
    // can show two effects at most.
    return row.Add<UiNeedOption>({.HealthDeltaLocStr = HEALTH.Text("delta"),
                                  .MentalDeltaLocStr = MENTAL.Text("delta"),
                                  .FoodDeltaLocStr = FOOD.Text("delta"),
                                  .NameText = title,
                                  .CostText = price.Amount,
                                  .CostAligner = price.Row,
                                  .Effect1Text = addEffect(50, GREEN_INK),
                                  .Effect2Text = addEffect(2, SLATE),
                                  .Btn = button});
}

// Its clock comes and goes with it.
Engine::Text& BuildTimerText(Node& tray)
{
    const Font font{.Size = 40, .Color = SLATE, .Alignment = Anchor::TOP, .IsWrapping = true};
    Engine::Text& text = AddLabel(tray, Placement::Fill({48, 244, 48, GAP}), font);
    text.GetNode().Name = "Timer";
    // Raised by 160, the clock spans 84 to 220 from the top of the tray and ends 24 above the
    // text.
    AddIcon(text.GetNode(), Placement::At(Anchor::TOP, {0, 160}, {136, 136}), Art("icons/clock"));
    return text;
}
}

void BuildNeedsPanel(Node& layer, const ConfigNeeds& config)
{
    Node& panel = layer.AddChild("NeedsPanel", Placement::Top(NEEDS_PANEL_HEIGHT, {.Top = TOP_PANEL_HEIGHT}));
    UiNeedItem& health = BuildChip(panel, HEALTH, config, -1);
    UiNeedItem& mental = BuildChip(panel, MENTAL, config, 0);
    UiNeedItem& food = BuildChip(panel, FOOD, config, 1);
    // Added after the chips, so that PanelBase gathers from a finished panel. With no offset
    // given, its hidden position equals the shown one.
    panel.Add<UiNeedsPanel>({.Base = PanelBase(panel), .HealthItem = health, .MentalItem = mental, .FoodItem = food});
}

void BuildNeedScreen(Node& layer, const ConfigNeeds& config)
{
    const Dialog dialog = AddDialog(layer, "NeedScreen", DIALOG_SIZE, EButtonColor::Blue);
    UiNeedScreen::NeedGroup health = BuildGroup(dialog.Card, HEALTH, config);
    UiNeedScreen::NeedGroup mental = BuildGroup(dialog.Card, MENTAL, config);
    UiNeedScreen::NeedGroup food = BuildGroup(dialog.Card, FOOD, config);
    // Lies between the gauge, which ends at 104 + 210 = 314, and the tray, and ends at 326 + 170 =
    // 496.
    Engine::Text& buff = AddLabel(dialog.Card, Placement::Top(170, {PADDING + GAP, 326, PADDING + GAP}),
                                  {.Size = 38, .Color = INK, .IsWrapping = true, .Weight = Engine::EFontWeight::Bold});

    // Holds two options with a GAP above, between and below them. The tray starts at 1020 - 50 -
    // 400 - 3 * GAP = 570 - 3 * GAP, so a GAP over 24 would push it into the buff text.
    const Placement trayPlace = Placement::Bottom(2 * OPTION_HEIGHT + 3 * GAP, {PADDING, 0, PADDING, PADDING + 10});
    Node& tray = AddPlate(dialog.Card, trayPlace, SAND, GAUGE_RADIUS);
    UiNeedOption& option1 = BuildOption(tray, "Option1", Placement::Top(OPTION_HEIGHT, Insets::All(GAP)));
    UiNeedOption& option2 = BuildOption(tray, "Option2", Placement::Bottom(OPTION_HEIGHT, Insets::All(GAP)));
    // Shares the tray with the options and overlaps them, so it is shown in their stead.
    Engine::Text& timer = BuildTimerText(tray);
    UiButton& close = AddCloseButton(dialog);

    // Comes after every child, because ScreenBase gathers from the finished view. The groups are
    // moved in, so they must not be used after this.
    dialog.Root.Add<UiNeedScreen>({.Base = ScreenBase(dialog.Root),
                                   .HealthGroup = std::move(health),
                                   .MentalGroup = std::move(mental),
                                   .FoodGroup = std::move(food),
                                   .TimerOffLocStr = {"need.no_offer"},
                                   .TimerText = timer,
                                   .Option1 = option1,
                                   .Option2 = option2,
                                   .HeadText = dialog.Title,
                                   .BuffText = buff,
                                   .CloseBtn = close});
}
}
