/*
 * Builds an order's card and the small detail chips, and hands their parts to UiOrderItem and
 * UiDetailItem. A card has the car on the left and a column on the right with the name and reward,
 * the details and a row of actions. All states of an order are built at once, one over another in
 * the same places, and the component gets references to each so that it can switch between them.
 * The same card serves the lists and the lower preview, where the actions have no room.
 */
#include "Game/Scene/OrderCard.h"

#include "Game/Configs/ConfigOrders.h"

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
using EMode = UiHorizontalAligner::EMode;

// The order is left, top, right, bottom, so the larger 28 is at the bottom.
constexpr Insets CARD_PADDING{20, 20, 20, 28};
constexpr float CAR_SHARE = 0.3f;
constexpr float STAR_SIZE = 40;
constexpr float TITLE_HEIGHT = 56;
constexpr float AMOUNT_WIDTH = 210;
constexpr float ACTIONS_HEIGHT = 108;
constexpr float SPACE = 10;
constexpr Engine::Vec2 CHIP_SIZE{130, 76};
constexpr Font AMOUNT_FONT{.Size = 40, .Color = INK, .Alignment = Anchor::RIGHT};

// The car on its patch of sky, with the level marks above it.
struct CarPicture
{
    // References and pointers to nodes that live in the card's tree; the struct itself only
    // carries them to AddOrderCard.
    Engine::Image& Car;
    UiHorizontalAligner& Stars;
    std::vector<Node*> Marks;
};

CarPicture AddCarPicture(Node& content)
{
    Node& plate = AddPlate(content, Placement::Between({0, 0}, {CAR_SHARE, 1}), SKY, 20);
    // The car's top inset of 40 + 12 = 52 is where the row of stars ends, since that row starts at
    // 12 and is 40 high. Change the two together or the stars will cover the car.
    CarPicture picture{AddIcon(plate, Placement::Fill({8, STAR_SIZE + 12, 8, 4})),
                       AddRow(plate, Placement::Top(STAR_SIZE, {.Left = 14, .Top = 12}), EMode::Left, 4),
                       {}};
    // A star is made for every level there can be, so a card can change its level without building
    // nodes.
    for (int i = 0; i < ConfigCar::MAX_LVL; ++i)
        picture.Marks.push_back(&AddRowIcon(picture.Stars, STAR_SIZE, Art("icons/star")).GetNode());
    return picture;
}

// Makes the largest number of chips up front, as a fixed set that the card can reuse for any
// order. Four of them take 4 * 130 + 3 * 10 = 550.
std::vector<UiDetailItem*> AddDetailSlots(UiHorizontalAligner& row)
{
    std::vector<UiDetailItem*> slots;
    for (int i = 0; i < ConfigOrders::MAX_DETAIL_KINDS; ++i)
        slots.push_back(&AddDetailChip(row.GetNode(), CHIP_SIZE));
    return slots;
}

// The van and a few words about it, in the middle of a row.
UiTextSizer& AddVanCaption(UiHorizontalAligner& row, const std::string& entry, Color color)
{
    // A row lines its items up in the order they are added, so the van comes before the words.
    AddRowIcon(row, 84, Art("icons/van"));
    return AddRowLabel(row, {.Size = 38, .Color = color}, entry);
}

// The stretch of the actions' row between two shares of its width.
Placement ActionPlace(float from, float to)
{
    // Only a part that does not start at the left edge gets the space, so two neighbours are 10
    // apart and the first stays flush with the column.
    return Placement::Between({from, 0}, {to, 1}, {.Left = from > 0 ? SPACE : 0});
}

// A repair button says who would repair on its upper line, and how long it would take on the lower.
Placement UpperLine()
{
    // This line takes 5 + 50 from the top and the duration 42 + 4 from the bottom, together 101 of
    // the 108 in ACTIONS_HEIGHT. Raising either one much makes them overlap.
    return Placement::Top(50, {.Left = 8, .Top = 5, .Right = 8});
}

Engine::Text& AddDuration(UiButton& button)
{
    return AddLabel(FaceOf(button), Placement::Bottom(42, {.Bottom = 4}), {.Size = 30});
}

Node& AddRepairingNote(Node& column, const Placement& place)
{
    // The caption stops AMOUNT_WIDTH short of the right edge. The card later puts the time left
    // there, as a child of this note, so hiding the note hides the time too.
    Node& note = column.AddChild("Repairing", place);
    AddIcon(note, Placement::At(Anchor::LEFT, {}, {44, 44}), Art("icons/spanner").Tinted(SLATE));
    const Font font{.Size = 34, .Color = SLATE, .Alignment = Anchor::LEFT};
    AddLabel(note, Placement::Fill({.Left = 58, .Right = AMOUNT_WIDTH}), font, "orders.repairing");
    return note;
}
}

UiDetailItem& AddDetailChip(Node& parent, Engine::Vec2 size)
{
    Node& chip = parent.AddChild("Detail", Placement::Centered(size));
    auto& plate = chip.Add<Engine::Image>(Rounded(SAND, 20));
    auto& button = chip.Add<UiButton>({.Image = plate});
    // Set after the button is added, so that this has the last word on whether the chip catches
    // the pointer.
    plate.SetHitTarget(false);

    // All measures follow from the height. For a chip of 130 by 76 the icon is 60.8 with an inset
    // of 7.6, so the count starts at 68.4 and has 57.6 of width left.
    const float iconSize = size.y * 0.8f;
    const float inset = (size.y - iconSize) / 2;
    const Placement countPlace = Placement::Fill({.Left = inset + iconSize, .Right = 4});
    return chip.Add<UiDetailItem>({
        .CountEnoughColor = INK,
        .CountNotEnoughColor = CORAL_INK,
        .DetailImg = AddIcon(chip, Placement::At(Anchor::LEFT, {inset, 0}, {iconSize, iconSize})),
        .CountText = AddLabel(chip, countPlace, {.Size = size.y / 2, .Color = INK}),
        .Btn = button,
    });
}

UiOrderItem& AddOrderCard(Node& parent, const Placement& place)
{
    Node& card = AddCard(parent, "Order", place);
    Node& content = card.AddChild("Content", Placement::Fill(CARD_PADDING));
    CarPicture picture = AddCarPicture(content);

    Node& column = content.AddChild("Column", Placement::Between({CAR_SHARE, 0}, {1, 1}, {.Left = GAP}));
    Engine::Text& name = AddLabel(column, Placement::Top(TITLE_HEIGHT, {.Right = AMOUNT_WIDTH}),
                                  {.Size = 40, .Color = INK, .Alignment = Anchor::LEFT});
    const Price reward = AddPrice(column, Placement::At(Anchor::TOP_RIGHT, {}, {AMOUNT_WIDTH, TITLE_HEIGHT}),
                                  Art("icons/coin"), AMOUNT_FONT);
    // The chips and the repairing note share this place, from 62 to 138 below the column's top, so
    // just one of them should be visible at a time.
    const Placement detailsPlace = Placement::Top(CHIP_SIZE.y, {.Top = TITLE_HEIGHT + 6});
    UiHorizontalAligner& details = AddRow(column, detailsPlace, EMode::Left, SPACE);
    Node& repairing = AddRepairingNote(column, detailsPlace);

    // In a card 308 high the content is 260 and this row starts at 152, clear of the chips. In a
    // preview of 216 the content is 168 and the row would start at 60, over the chips, so a
    // preview must keep all the actions hidden.
    Node& actions = column.AddChild("Actions", Placement::Bottom(ACTIONS_HEIGHT));
    UiButton& cancel = AddButton(actions, "Cancel", ActionPlace(0, 0.36f), EButtonColor::Coral);
    AddCaption(cancel, "orders.cancel", WHITE, 34);
    UiButtonExt& take = AddButtonExt(actions, "Take", ActionPlace(0.36f, 1), EButtonColor::Green);
    AddCaption(take, "orders.take");

    // Loading, waiting, the repair buttons and the bar lie in the same row as cancel and take. The
    // component has to show one group and hide the rest.
    UiButtonExt& load = AddButtonExt(actions, "LoadVan", Placement::Fill(), EButtonColor::Amber);
    UiHorizontalAligner& loadRow = AddRow(FaceOf(load), Placement::Fill(), EMode::Middle, GAP);
    UiHorizontalAligner& waitRow = AddRow(actions, Placement::Fill(), EMode::Middle, GAP);
    // The background sits on the row's own node, since as a child it would be lined up with the
    // icon and the words.
    waitRow.GetNode().Add<Engine::Image>(Rounded(SKY, 26));

    UiButtonExt& player = AddButtonExt(actions, "Repair", ActionPlace(0, 0.42f), EButtonColor::Green);
    AddLabel(FaceOf(player), UpperLine(), {.Size = 34}, "orders.repair");
    UiButtonExt& staff = AddButtonExt(actions, "Staff", ActionPlace(0.42f, 1), EButtonColor::Blue);
    UiHorizontalAligner& staffRow = AddRow(FaceOf(staff), UpperLine(), EMode::Middle, 8);
    UiTextSizer& staffCaption = AddRowLabel(staffRow, {.Size = 34}, "orders.staff");
    AddRowIcon(staffRow, 40, Art("icons/coin"));
    const Bar bar = AddBar(actions, Placement::Fill({.Top = 16, .Bottom = 20}), SAND, GREEN);

    // Some parts are first built in this list, and the initializers run from top to bottom. The
    // staff's cost is added to its row near the end, which puts it after the caption and the coin;
    // building it earlier would change that order.
    return card.Add<UiOrderItem>({
        .CarNameText = name,
        .CarImg = picture.Car,
        .LvlsAligner = picture.Stars,
        .LvlsGOs = std::move(picture.Marks),
        .RewardMsText = reward.Amount,
        .RewardMsAligner = reward.Row,
        .DetailsItems = AddDetailSlots(details),
        .DetailsAligner = details,
        .VanCargoAddBtn = load,
        .VanCargoAddBtnText = AddVanCaption(loadRow, "orders.load_van", INK),
        .VanCargoAddBtnAligner = loadRow,
        .VanGoingText = AddVanCaption(waitRow, "orders.wait_van", SLATE),
        .VanGoingAligner = waitRow,
        .TakeBtn = take,
        .CancelBtn = cancel,
        .RepairingGO = repairing,
        .RepairProgressBar = bar.Progress,
        .RepairFillerImg = bar.Filler,
        .RepairFillerPlayerSprite = FillerSprite(GREEN),
        .RepairFillerStaffSprite = FillerSprite(BLUE),
        .RepairSecsLeftText = AddLabel(repairing, Placement::Right(AMOUNT_WIDTH), AMOUNT_FONT),
        .RepairPlayerBtn = player,
        .RepairPlayerDurationText = AddDuration(player),
        .RepairStaffBtn = staff,
        .RepairStaffBtnText = staffCaption,
        .RepairStaffBtnAligner = staffRow,
        .RepairStaffDurationText = AddDuration(staff),
        .RepairStaffCostMsText = AddRowLabel(staffRow, {.Size = 34}),
    });
}
}
