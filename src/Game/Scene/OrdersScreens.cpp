/*
 * Builds the two order lists on the same plan: a sheet, counters in its header, a scrolling list
 * with a hint for when it is empty, and the screen component at the end. ListScreenBase gives both
 * screens the same way to make cards, so the lists start without any and the screens fill them.
 * The active list also has the van's block above it.
 */
#include "Game/Scene/OrdersScreens.h"

#include "Game/Scene/Frames.h"
#include "Game/Scene/OrderCard.h"
#include "Game/Scene/VanBlock.h"
#include "Game/UI/Orders/UiOrdersActiveScreen.h"
#include "Game/UI/Orders/UiOrdersPendedScreen.h"

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
constexpr Engine::Vec2 PILL_SIZE{216, 76};
constexpr float PILL_PADDING = 26;
constexpr float PILL_ICON_SIZE = 52;

// The distance is counted inwards from the header's right edge. On the active screen the staff
// pill is at 0 and the slots pill at 216 + GAP, which puts it just to the left.
Node& AddPill(const Sheet& sheet, const std::string& name, float right)
{
    Node& pill = sheet.Header.AddChild(name, Placement::At(Anchor::RIGHT, {-right, 0}, PILL_SIZE));
    return pill.Add<Engine::Image>(FillerSprite(WELL)).GetNode();
}

Engine::Text& AddCounter(Node& pill, const Engine::Sprite& icon)
{
    AddIcon(pill, Placement::Left(PILL_ICON_SIZE, {.Left = PILL_PADDING}), icon);
    // The text starts where the icon ends, at 26 + 52 = 78, and is centred in what remains of the
    // pill.
    return AddLabel(pill, Placement::Fill({.Left = PILL_PADDING + PILL_ICON_SIZE, .Right = 16}), {.Size = 38});
}

UiOrdersScreenBase::Refs ListScreenBase(const Sheet& sheet, const List& list)
{
    // Called with the list's rows as the parent, once for each card wanted. The full height is
    // used because these cards need room for their buttons.
    const auto addCard = [](Node& rows) -> UiOrderItem& { return AddOrderCard(rows, ListRow(ORDER_CARD_HEIGHT)); };
    return {.Base = ScreenBase(sheet.Root), .PrefItem = addCard, .Scroll = list.Scroll, .Aligner = list.Rows};
}
}

void BuildOrdersActiveScreen(Node& layer)
{
    const Sheet sheet = AddSheet(layer, "OrdersActiveScreen", "orders.active_title");
    Engine::Text& slots = AddCounter(AddPill(sheet, "FreeSlots", PILL_SIZE.x + GAP), Art("icons/toolbox"));
    Engine::Text& staff = AddCounter(AddPill(sheet, "FreeStaff", 0), Art("icons/staff"));
    UiOrdersVan& van = AddOrdersVan(sheet.Body);
    // The list starts below the van's block, so it must be moved if that block's height changes.
    const List list = AddList(sheet.Body, Placement::Fill({.Top = VAN_BLOCK_HEIGHT + GAP}));
    AddEmptyHint(list, Art("icons/toolbox"), "orders.active_empty");
    sheet.Root.Add<UiOrdersActiveScreen>(
        {.Base = ListScreenBase(sheet, list), .SlotsText = slots, .StaffText = staff, .Van = van});
}

void BuildOrdersPendedScreen(Node& layer)
{
    const Sheet sheet = AddSheet(layer, "OrdersPendedScreen", "orders.pended_title");
    // Here the text is a localized phrase and not a bare number, so its length varies. The pill is
    // therefore a row in Resize mode, with padding at both ends, instead of a counter of fixed
    // size.
    auto& slots = AddPill(sheet, "FreeSlots", 0)
                      .Add<UiHorizontalAligner>({.Mode = UiHorizontalAligner::EMode::Resize,
                                                 .Space = 16,
                                                 .OffsetLeft = PILL_PADDING,
                                                 .OffsetRight = PILL_PADDING + 6});
    AddRowIcon(slots, PILL_ICON_SIZE, Art("icons/toolbox"));
    const List list = AddList(sheet.Body, Placement::Fill());
    AddEmptyHint(list, Art("icons/clipboard"), "orders.pended_empty");
    // The label is added to the row inside this list, after the toolbox, and so stands to its
    // right.
    sheet.Root.Add<UiOrdersPendedScreen>({.Base = ListScreenBase(sheet, list),
                                          .SlotsLocStr = {"orders.slots_free"},
                                          .SlotsText = AddRowLabel(slots, {.Size = 38}),
                                          .SlotsAligner = slots});
}
}
