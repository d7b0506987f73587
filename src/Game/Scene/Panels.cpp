/*
 * Builds the top panel with its counters and area progress, and the bottom panel with its five
 * toggles, beneath which lies the merge screen. Both panels start with a strip that reaches past
 * the screen's edge, then get their parts, and get their component last because it keeps
 * references to all of them. Positions are worked out from the shared sizes, so a change of width
 * moves the neighbours along.
 */
#include "Game/Scene/Panels.h"

#include "Game/Scene/Frames.h"
#include "Game/UI/BotPanel/UiBotPanel.h"
#include "Game/UI/Common/FlyIcons/UiFlyIconSimpleTarget.h"
#include "Game/UI/Merge/UiMergeScreen.h"
#include "Game/UI/TopPanel/UiTopPanel.h"

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
constexpr float PILL_HEIGHT = 92;
constexpr float MS_WIDTH = 300;
constexpr float MH_WIDTH = 260;
constexpr float AREA_BUTTON_SIZE = 116;
constexpr float AREA_BAR_HEIGHT = 52;

// Five toggles and four gaps take 5 * 198 + 4 * 12 = 1038 of the canvas's width.
constexpr int TOGGLES_COUNT = 5;
constexpr float TOGGLES_GAP = 12;
constexpr Engine::Vec2 TOGGLE_SIZE{198, 168};

void AddStrip(Node& panel, Insets bleed)
{
    // A negative inset stretches the strip beyond the panel, so no gap shows at the screen's edge.
    // As a hit target it keeps presses between the buttons from reaching what lies below.
    AddImage(panel, Placement::Fill(bleed), Engine::Sprite::Solid().Tinted(NAVY)).SetHitTarget(true);
}

Node& AddPill(Node& panel, const std::string& name, float left, float width)
{
    // A radius of half the height makes the ends round.
    Node& pill = AddPlate(panel, Placement::At(Anchor::LEFT, {left, 0}, {width, PILL_HEIGHT}), WELL, PILL_HEIGHT / 2);
    pill.Name = name;
    return pill;
}

// Works for a component whose references are a Text and a FlyIconTargetRt. The currency's icon
// serves as the target, so flying icons land on it and not on the middle of the pill.
template <typename Counter>
Counter& BuildCounter(Node& pill, const Engine::Sprite& currency)
{
    Node& icon = AddIcon(pill, Placement::At(Anchor::LEFT, {8, 0}, {76, 76}), currency).GetNode();
    Engine::Text& amount = AddLabel(pill, Placement::Fill({.Left = PILL_HEIGHT + 8, .Right = 24}),
                                    {.Size = 48, .Alignment = Anchor::LEFT});
    return pill.Add<Counter>({.Text = amount, .FlyIconTargetRt = icon});
}

// Placed by its middle, about which it pulses.
UiButton& BuildAreaButton(Node& panel)
{
    // Counted from the panel's middle: half the canvas, less half the button and the margin. The
    // button's right edge thus falls on the right end of the progress pill.
    const Engine::Vec2 pos{(CANVAS_WIDTH - AREA_BUTTON_SIZE) / 2 - MARGIN, 0};
    UiButton& button =
        AddButton(panel, "Area", Placement::Centered(Engine::Vec2(AREA_BUTTON_SIZE), pos), EButtonColor::Amber);
    AddIcon(FaceOf(button), Placement::Centered({68, 68}), Art("icons/pin"));
    return button;
}

void AddToggleLook(Node& face, const std::string& icon, float iconSize, const std::string& entry, Color color)
{
    AddIcon(face, Placement::Centered(Engine::Vec2(iconSize), {0, 22}), Art(icon));
    AddLabel(face, Placement::Bottom(46, {.Left = 10, .Right = 10, .Bottom = 8}), {.Size = 32, .Color = color}, entry);
}

// The button itself is the idle look; the other two are laid over it.
UiBotPanelToggle& BuildToggle(Node& panel, int slot, const std::string& name, const std::string& icon,
                              const std::string& entry)
{
    // The middle slot is at 0, since 5 / 2 is 2 in whole numbers. Slots 0 to 4 come to -420, -210,
    // 0, 210 and 420; an even count would not be centred.
    const float x = static_cast<float>(slot - TOGGLES_COUNT / 2) * (TOGGLE_SIZE.x + TOGGLES_GAP);
    UiButton& button = AddButton(panel, name, Placement::Centered(TOGGLE_SIZE, {x, 0}), EButtonColor::Navy);
    Node& toggle = button.GetNode();
    Engine::Image& close = AddButtonBody(toggle, "Opened", Placement::Fill(), EButtonColor::Coral);
    Engine::Image& locked = AddButtonBody(toggle, "Locked", Placement::Fill(), EButtonColor::Dark);
    AddToggleLook(FaceOf(button), icon, 90, entry, WHITE);
    AddToggleLook(FaceOf(close), "icons/close", 60, entry, WHITE);
    AddToggleLook(FaceOf(locked), "icons/lock", 72, entry, MIST);
    // The idle look is passed as the face alone, because the button's node also holds the other
    // two looks and hiding it would hide them all. The indicator is added last and so lies over
    // every look.
    return toggle.Add<UiBotPanelToggle>({.IdleGO = FaceOf(button),
                                         .CloseGO = close.GetNode(),
                                         .LockedGO = locked.GetNode(),
                                         .Btn = button,
                                         .Indicator = AddIndicator(toggle)});
}
}

void BuildTopPanel(Node& layer)
{
    // The places run from left to right, each one built on the last, and the progress pill takes
    // all the width that is left up to the margin.
    constexpr float MH_LEFT = MARGIN + MS_WIDTH + GAP;
    constexpr float AREA_LEFT = MH_LEFT + MH_WIDTH + GAP;
    constexpr float BAR_INSET = (PILL_HEIGHT - AREA_BAR_HEIGHT) / 2;

    Node& panel = layer.AddChild("TopPanel", Placement::Top(TOP_PANEL_HEIGHT));
    AddStrip(panel, {.Top = -BLEED});
    auto& ms = BuildCounter<UiTopPanelMs>(AddPill(panel, "Ms", MARGIN, MS_WIDTH), Art("icons/coin"));
    auto& mh = BuildCounter<UiTopPanelMh>(AddPill(panel, "Mh", MH_LEFT, MH_WIDTH), Art("icons/gem"));

    Node& area = AddPill(panel, "AreaProgress", AREA_LEFT, CANVAS_WIDTH - MARGIN - AREA_LEFT);
    // The insets are left, top, right, bottom. The right one is 116 + 14 = 130, which keeps the
    // bar clear of the area button over that end of the pill; the other three are (92 - 52) / 2 =
    // 20.
    const Bar bar =
        AddBar(area, Placement::Fill({BAR_INSET, BAR_INSET, AREA_BUTTON_SIZE + 14, BAR_INSET}), PANEL, TEAL);
    Engine::Text& percent = AddLabel(bar.Progress.GetNode(), Placement::Fill(), {.Size = 36});
    // Added to the panel after the pill, so that it is drawn over the pill's end.
    UiButton& button = BuildAreaButton(panel);

    // The offset is the panel's height and its bleed together, upwards, since a shift by the
    // height alone would leave part of the strip on the screen. The bottom panel uses the same sum
    // downwards.
    panel.Add<UiTopPanel>({.Base = PanelBase(panel, {0, TOP_PANEL_HEIGHT + BLEED}),
                           .MsText = ms,
                           .MhText = mh,
                           .AreaBtn = button,
                           .AreaProgressBar = bar.Progress,
                           .AreaProgressText = percent,
                           .AreaPulseAnim = {.Duration = 0.5f, .ScaleDelta = 0.18f, .Rt = button.GetNode()},
                           .AreaPulseAnimInterval = 1});
}

void BuildBotPanel(Node& layer)
{
    // Added before the panel, so the toggles stay above it.
    Node& mergeScreen = layer.AddChild("MergeScreen");
    mergeScreen.Add<UiMergeScreen>(ScreenBase(mergeScreen));

    Node& panel = layer.AddChild("BotPanel", Placement::Bottom(BOT_PANEL_HEIGHT));
    AddStrip(panel, {.Bottom = -BLEED});
    auto& active = BuildToggle(panel, 0, "ActiveOrdersToggle", "icons/toolbox", "toggle.repairs");
    auto& pended = BuildToggle(panel, 1, "PendedOrdersToggle", "icons/clipboard", "toggle.orders");
    auto& storage = BuildToggle(panel, 2, "StorageToggle", "icons/warehouse", "toggle.storage");
    auto& shop = BuildToggle(panel, 3, "ShopToggle", "icons/shop", "toggle.shop");
    auto& merge = BuildToggle(panel, 4, "MergeToggle", "icons/lift", "toggle.merge");
    // Makes the storage toggle the place where icons sent to BotDetail arrive.
    storage.GetNode().Add<UiFlyIconSimpleTarget>({.Id = EFlyIconTargetId::BotDetail, .Rt = storage.GetNode()});

    panel.Add<UiBotPanel>({.Base = PanelBase(panel, {0, -BOT_PANEL_HEIGHT - BLEED}),
                           .ActiveOrdersToggle = active,
                           .PendedOrdersToggle = pended,
                           .StorageToggle = storage,
                           .ShopToggle = shop,
                           .MergeToggle = merge});
}
}
