/*
 * Builds the frames that screens are put into: sheets, dialogs, covers, lists, empty hints and
 * markers. The Add functions create nodes under a parent and give back references to the parts
 * that callers fill, which are of use only while those nodes live. Sheets and dialogs come without
 * a close button, which the caller adds through the overload for that type. ScreenBase and
 * PanelBase turn a built view into what its base class takes.
 */
#include "Game/Scene/Frames.h"

#include "engine/canvas/Canvas.h"

#include <algorithm>

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
constexpr float SHEET_RADIUS = 48;
constexpr Engine::Vec2 CLOSE_BUTTON_SIZE{96, 96};
constexpr float PANEL_SLIDE_SECS = 0.3f;

// Switches a hint by whether a container is empty.
class EmptyWatcher final : public Engine::Behaviour
{
public:
    EmptyWatcher(Node& node, Node& hint, const Node& container) : Behaviour(node), _hint(hint), _container(container) {}

private:
    // Looks at each child's own active flag, so a container whose children are all switched off
    // counts as empty, as does one without children. Rows can come and go without telling the
    // watcher.
    void OnFrame() override { _hint.SetActive(std::ranges::none_of(_container.Children(), &Node::IsActiveSelf)); }

    Node& _hint;
    const Node& _container;
};
}

Sheet AddSheet(Node& layer, const std::string& name, const std::string& titleEntry)
{
    Node& root = layer.AddChild(
        name, Placement::Fill({.Top = TOP_PANEL_HEIGHT + NEEDS_PANEL_HEIGHT, .Bottom = BOT_PANEL_HEIGHT}));

    // The lower corners are tucked under the bottom panel.
    AddImage(root, Placement::Fill({.Bottom = -SHEET_RADIUS}), Rounded(PANEL, SHEET_RADIUS)).SetHitTarget(true);
    Node& header = root.AddChild("Header", Placement::Top(SHEET_HEADER_HEIGHT, {.Left = MARGIN, .Right = MARGIN}));
    Engine::Text& title =
        AddLabel(header, Placement::Left(440, {.Left = 12}), {.Size = 54, .Alignment = Anchor::LEFT}, titleEntry);
    return {root, header, root.AddChild("Body", Placement::Fill({.Top = SHEET_HEADER_HEIGHT})), title};
}

UiButton& AddCloseButton(const Sheet& sheet)
{
    return AddCloseButton(sheet.Header, Placement::At(Anchor::RIGHT, {}, CLOSE_BUTTON_SIZE));
}

Dialog AddDialog(Node& layer, const std::string& name, Engine::Vec2 cardSize, EButtonColor ribbonColor)
{
    Node& root = AddCover(layer, name, WELL.WithAlpha(0.75f));
    Node& card = AddCard(root, "Card", Placement::Centered(cardSize));
    // Relies on AddCard putting an Image on the node. As a target of its own, the card takes a
    // press before the cover behind it does.
    card.Find<Engine::Image>()->SetHitTarget(true);

    // The ribbon is 140 high and starts 70 above the card, so half of it sticks out over the top
    // edge.
    const Placement ribbonPlace = Placement::Top(140, {.Left = 90, .Top = -70, .Right = 90});
    Node& ribbon = FaceOf(AddButtonBody(card, "Ribbon", ribbonPlace, ribbonColor));
    const Font font{.Size = 46, .Color = CaptionColor(ribbonColor), .IsWrapping = true};
    return {root, card, AddLabel(ribbon, Placement::Fill({24, 19, 24, 19}), font)};
}

UiButton& AddCloseButton(const Dialog& dialog)
{
    return AddCloseButton(dialog.Card, Placement::At(Anchor::TOP_RIGHT, {24, 36}, CLOSE_BUTTON_SIZE));
}

Node& AddCover(Node& parent, const std::string& name, Color color)
{
    // Negative insets stretch the cover beyond its parent, since a parent such as the safe area
    // can be shorter than the screen.
    Node& cover = parent.AddChild(name, Placement::Fill({.Top = -BLEED, .Bottom = -BLEED}));
    cover.Add<Engine::Image>(Engine::Sprite::Solid(), color).SetHitTarget(true);
    return cover;
}

List AddList(Node& parent, const Placement& place, float space)
{
    Node& viewport = parent.AddChild("List", place);
    viewport.Add<Engine::RectMask>();
    // Starts with no height, as its length is left to the aligner in Resize mode.
    Node& content = viewport.AddChild("Rows", Placement::Top(0));
    return {
        viewport.Add<UiScrollView>({.Config = {.Direction = ScrollEngine::EScrollDirection::Vertical},
                                    .ViewportRT = viewport,
                                    .ContentRT = content}),
        content.Add<UiVerticalAligner>({.Mode = UiVerticalAligner::EMode::Resize, .Space = space, .OffsetBot = space})};
}

Placement ListRow(float height)
{
    return Placement::Top(height, {.Left = MARGIN, .Right = MARGIN});
}

void AddEmptyHint(const List& list, const Engine::Sprite& picture, const std::string& entry)
{
    // Hangs on the viewport beside the rows, not among them, so it does not scroll with them or
    // count as a row itself.
    Node& hint = list.Scroll.GetNode().AddChild("EmptyHint", Placement::Centered({820, 480}));
    Node& disc = AddPlate(hint, Placement::At(Anchor::TOP, {}, {260, 260}), NAVY, 130);
    AddIcon(disc, Placement::Fill(Insets::All(54)), picture);
    const Font font{
        .Size = 40, .Color = MIST, .Alignment = Anchor::TOP, .IsWrapping = true, .Weight = Engine::EFontWeight::Bold};
    AddLabel(hint, Placement::Bottom(184), font, entry);
    ShowWhileEmpty(hint, list.Rows.GetNode());
}

void ShowWhileEmpty(Node& hint, const Node& container)
{
    // The watcher sits on the parent because a hidden hint could not be relied on to show itself
    // again. The hint must therefore have a parent already.
    hint.Parent()->Add<EmptyWatcher>(hint, container);
}

UiIndicator& AddIndicator(Node& parent)
{
    const Placement place = Placement::At(Anchor::TOP_RIGHT, {8, 20}, {56, 56});
    return parent.AddChild("Indicator", place).Add<Engine::Image>(Art("icons/alert")).GetNode().Add<UiIndicator>();
}

UiScreenBase::Refs ScreenBase(Node& view, const std::vector<const Node*>& nestedViews)
{
    return {UiCanvasShower::Collect(view, nestedViews)};
}

UiPanelBase::Refs PanelBase(Node& view, Engine::Vec2 hiddenOffset)
{
    // The hidden position is reckoned from where the view stands now, so place the view before
    // this call. With a zero offset it does not slide away.
    return {{UiCanvasShower::Collect(view), view.AnchoredPos + hiddenOffset, PANEL_SLIDE_SECS}};
}
}
