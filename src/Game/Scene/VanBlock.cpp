/*
 * Builds the two van blocks, which share a dark well, a state line, a cargo grid and the send and
 * clear buttons. The orders van has one page and gets two texts for its single state line. The
 * storage van has two pages laid over each other, one for loading and one with a road for the
 * trip. The small builders add nodes and return what the final component needs, so the widgets
 * exist before UiOrdersVan or UiStorageVan is added to the well.
 */
#include "Game/Scene/VanBlock.h"

#include "Game/Configs/ConfigStorage.h"
#include "Game/Scene/Frames.h"
#include "Game/Scene/OrderCard.h"

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
constexpr float PADDING = 18;
constexpr float SPACE = 12;
// 1080 - 56 - 36 = 988, the width left inside the screen margins and the well's padding.
constexpr float INNER_WIDTH = CANVAS_WIDTH - 2 * MARGIN - 2 * PADDING;
constexpr float HEAD_HEIGHT = 100;
constexpr float SEND_WIDTH = 250;
constexpr float CLEAR_WIDTH = 176;
constexpr Engine::Vec2 VAN_SIZE{108, 72};

constexpr int CHIPS_COUNT = ConfigStorage::MAX_DETAIL_KINDS;
// N chips have N - 1 gaps, so one extra gap is added before dividing and taken off each chip
// after. With five chips it would be 1000 / 5 - 12 = 188, and 5 * 188 + 4 * 12 = 988 fills the
// row. The well's inner height is 236 - 36 = 200, which fits the head of 100, a gap of 12 and a
// chip of 88.
constexpr Engine::Vec2 CHIP_SIZE{(INNER_WIDTH + SPACE) / CHIPS_COUNT - SPACE, MIN_TAP_SIZE};

Node& AddWell(Node& parent)
{
    Node& well = parent.AddChild("Van", ListRow(VAN_BLOCK_HEIGHT));
    well.Add<Engine::Image>(Rounded(WELL, 32));
    return well;
}

Node& AddPage(Node& well, const std::string& name)
{
    return well.AddChild(name, Placement::Fill(Insets::All(PADDING)));
}

// The label runs on under the buttons: only the countdown is that long, and a going van has no buttons.
Engine::Text& AddStateLine(Node& page)
{
    Node& head = page.AddChild("State", Placement::Top(HEAD_HEIGHT));
    AddIcon(head, Placement::At(Anchor::LEFT, {}, VAN_SIZE), Art("icons/van"));
    return AddLabel(head, Placement::Fill({.Left = VAN_SIZE.x + GAP}), {.Size = 38, .Alignment = Anchor::LEFT});
}

// Serves as the factory for the grid's items, passed on as PrefItem. The chip must hold a UiButton
// that Find can reach, since the result is dereferenced at once. The button's image is made a hit
// target here so that the chip takes taps.
UiDetailItem& AddCargoChip(Node& grid)
{
    UiDetailItem& chip = AddDetailChip(grid, CHIP_SIZE);
    UiButton& button = *chip.GetNode().Find<UiButton>();
    button.GetImage().SetHitTarget(true);
    button.SetTransition(UiButton::ETransition::Darken);
    return chip;
}

UiGridAligner& AddCargoGrid(Node& page)
{
    Node& hold = page.AddChild("Hold", Placement::Bottom(CHIP_SIZE.y));
    Node& hint = AddPlate(hold, Placement::Fill(), NAVY, 20);
    const Font font{.Size = 32, .Color = MIST, .Weight = Engine::EFontWeight::Bold};
    AddLabel(hint, Placement::Fill({.Left = GAP, .Right = GAP}), font, "van.empty");

    Node& grid = hold.AddChild("Cargo", Placement::At(Anchor::TOP_LEFT, {}, {}));
    // The hint is a sibling of the grid, not its child; inside the grid it would count as content
    // and the grid would never be empty.
    ShowWhileEmpty(hint, grid);
    return grid.Add<UiGridAligner>({.ColumnsCount = CHIPS_COUNT, .CellSize = CHIP_SIZE, .Space = {SPACE, SPACE}});
}

UiVanBase::Refs AddCargo(Node& page)
{
    const auto place = [](float right, float width) {
        return Placement::At(Anchor::TOP_RIGHT, {-right, 0}, {width, HEAD_HEIGHT});
    };
    // Clear stands left of Send: its right offset is 250 + 12 = 262. Together they take 438 of the
    // 988 units.
    UiButtonExt& clear = AddButtonExt(page, "Clear", place(SEND_WIDTH + SPACE, CLEAR_WIDTH), EButtonColor::Coral);
    AddCaption(clear, "van.clear", WHITE, 34);
    UiButtonExt& send = AddButtonExt(page, "Send", place(0, SEND_WIDTH), EButtonColor::Green);
    const Price cost = AddCaptionAndPrice(send, "van.send").Cost;
    return {.PrefItem = AddCargoChip,
            .Aligner = AddCargoGrid(page),
            .SendBtn = send,
            .SendCostMsText = cost.Amount,
            .SendCostAligner = cost.Row,
            .ClearBtn = clear};
}

// The road from the garage to the parts factory. Returns the stretch that the middle of the van travels.
Node& AddRoad(Node& page)
{
    constexpr Engine::Vec2 HOUSE_SIZE{112, 112};
    Node& road = page.AddChild("Road", Placement::Bottom(HOUSE_SIZE.y + 12));
    AddPlate(road, Placement::Bottom(14), SLATE, 7);
    AddIcon(road, Placement::At(Anchor::BOTTOM_LEFT, {0, 8}, HOUSE_SIZE), Art("icons/home"));
    AddIcon(road, Placement::At(Anchor::BOTTOM_RIGHT, {0, 8}, HOUSE_SIZE), Art("icons/factory"));
    // Keeps the van off the houses. The inset is 112 + 75.6 = 187.6, and the marker is 108 * 1.25
    // = 135 wide, so at either end its half of 67.5 stops about 8 units short of the house.
    const float inset = HOUSE_SIZE.x + VAN_SIZE.x * 0.7f;
    return road.AddChild("Path", Placement::Bottom(0, {.Left = inset, .Right = inset, .Bottom = 10}));
}

Node& AddVanMarker(Node& path)
{
    Node& marker = path.AddChild("Marker", Placement::At(Anchor::BOTTOM_LEFT, {}, VAN_SIZE * 1.25f));
    // With the pivot at the bottom middle, the marker's position is that of the van's middle,
    // which is what the path's ends are measured for.
    marker.Pivot = Anchor::BOTTOM;
    return marker.Add<Engine::Image>(Art("icons/van")).GetNode();
}
}

UiOrdersVan& AddOrdersVan(Node& parent)
{
    Node& well = AddWell(parent);
    Node& page = AddPage(well, "Page");
    // Built before the buttons, as the label runs on beneath them.
    Engine::Text& state = AddStateLine(page);
    return well.Add<UiOrdersVan>({.Base = AddCargo(page),
                                  .StateIdleLocStr = {"van.cargo"},
                                  .StateGoingLocStr = {"van.going"},
                                  .StateText = state});
}

UiStorageVan& AddStorageVan(Node& parent)
{
    Node& well = AddWell(parent);
    Node& idle = AddPage(well, "Idle");
    Engine::Text& count = AddStateLine(idle);
    // Fills the same area as the idle page. Neither is hidden here; UiStorageVan gets both nodes.
    Node& going = AddPage(well, "Going");
    Node& path = AddRoad(going);
    return well.Add<UiStorageVan>({.Base = AddCargo(idle),
                                   .StateIdleGO = idle,
                                   .CountLocStr = {"van.cargo"},
                                   .CountText = count,
                                   .StateGoingGO = going,
                                   .PathLineRt = path,
                                   .PathVanRt = AddVanMarker(path),
                                   .GoingTimerLocStr = {"van.going"},
                                   .GoingTimerText = AddLabel(going, Placement::Top(64), {.Size = 38})});
}
}
