/*
 * Assembles the shop as a sheet with three tabs and a strip of buttons that choose between them.
 * Each tab gets a scrolling list and a function that builds one row, so no row is made while the
 * screen is built. All rows start from AddShopRow, which lays out picture, name, level bar, value
 * and purchase button; stands then add stars and their not-built marks, while upgrades and techs
 * add a description. The finished nodes are handed to UI components by reference, and UiShopScreen
 * receives the tabs, buttons and indicators last.
 */
#include "Game/Scene/ShopScreen.h"

#include "Game/Configs/ConfigArea.h"
#include "Game/Scene/Frames.h"
#include "Game/Scene/TraitArt.h"
#include "Game/UI/Shop/UiShopScreen.h"

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
// Divides the strip into equal parts, so it has to match the number of AddTabButton calls in
// BuildShopScreen.
constexpr int TABS_COUNT = 3;
constexpr float TAB_HEIGHT = 104;

constexpr float ROW_HEIGHT = 256;
constexpr Insets ROW_PADDING{24, 22, 24, 30};
constexpr float PICTURE_WIDTH = 184;
constexpr Engine::Vec2 BUTTON_SIZE{244, 148};
constexpr float NAME_HEIGHT = 56;
constexpr float BAR_HEIGHT = 50;
constexpr float VALUE_WIDTH = 150;
constexpr float STAR_SIZE = 54;

constexpr Font DESC_FONT{
    .Size = 30, .Color = SLATE, .Alignment = Anchor::LEFT, .IsWrapping = true, .Weight = Engine::EFontWeight::Bold};

// A row with what all rows have. The rest goes into the middle of its column, between the name and the bar.
struct Row
{
    // The card carries the item component and anything that has to lie over the whole row, as the
    // not-built marks do.
    Node& Card;
    Node& Middle;
    Engine::Text& Value;
    UiShopItemBase::Refs Base;
};

Node& AddMaxMark(Node& parent, const Placement& place)
{
    // This plate takes the same place as the purchase button, so it has to be opaque and of equal
    // size to stand in for it.
    Node& mark = AddPlate(parent, place, SAND, 28);
    mark.Name = "Max";
    AddIcon(mark, Placement::At(Anchor::TOP, {0, -20}, {56, 56}), Art("icons/check").Tinted(GREEN_INK));
    AddLabel(mark, Placement::Bottom(52, {.Bottom = 16}), {.Size = 36, .Color = GREEN_INK}, "shop.max");
    return mark;
}

Row AddShopRow(Node& rows, const std::string& name, const Engine::Sprite& currency)
{
    Node& card = AddCard(rows, name, ListRow(ROW_HEIGHT));
    Node& content = card.AddChild("Content", Placement::Fill(ROW_PADDING));
    Node& plate = AddPlate(content, Placement::Left(PICTURE_WIDTH), SKY, 20);

    // The column keeps clear of the picture on the left and of the button on the right, with a gap
    // beside each, so long names shrink instead of running under the button.
    Node& column =
        content.AddChild("Column", Placement::Fill({.Left = PICTURE_WIDTH + GAP, .Right = BUTTON_SIZE.x + GAP}));
    // Of the row's 256, the padding leaves 256 - 22 - 30 = 204. The name takes 56 and the bar with
    // its distance 58, so the middle is 90 high, enough for stars of 54.
    Node& middle = column.AddChild("Middle", Placement::Fill({.Top = NAME_HEIGHT, .Bottom = BAR_HEIGHT + 8}));
    const Bar bar = AddBar(column, Placement::Bottom(BAR_HEIGHT, {.Right = VALUE_WIDTH}), SAND, AMBER);
    // The bar stops 150 before the right edge and the value takes 142 of that, which leaves 8
    // between them.
    const Placement valuePlace = Placement::At(Anchor::BOTTOM_RIGHT, {}, {VALUE_WIDTH - 8, BAR_HEIGHT});

    const Placement buttonPlace = Placement::At(Anchor::RIGHT, {}, BUTTON_SIZE);
    UiButtonExt& button = AddButtonExt(content, "Purchase", buttonPlace, EButtonColor::Green);
    const Price price = AddPrice(FaceOf(button), Placement::Bottom(64, {.Bottom = 12}), currency, {.Size = 40});

    // Members of a braced list are evaluated in order, so the children are added in the order
    // written here. The max mark comes last and thus lies over the button that shares its place.
    return {card,
            middle,
            AddLabel(column, valuePlace, {.Size = 34, .Color = GREEN_INK, .Alignment = Anchor::RIGHT}),
            {
                .PictureImg = AddIcon(plate, Placement::Fill(Insets::All(20))),
                .NameText = AddLabel(column, Placement::Top(NAME_HEIGHT),
                                     {.Size = 40, .Color = INK, .Alignment = Anchor::LEFT}),
                .LvlText = AddLabel(bar.Progress.GetNode(), Placement::Fill(), {.Size = 30, .Color = INK}),
                .LvlBar = bar.Progress,
                .PurchaseBtn = button,
                .PurchaseText = AddLabel(FaceOf(button), Placement::Top(48, {12, 14, 12, 0}), {.Size = 32}),
                .CostText = price.Amount,
                .CostAligner = price.Row,
                .LvlMaxGO = AddMaxMark(content, buttonPlace),
            }};
}

std::vector<Engine::Image*> AddStars(Node& parent)
{
    std::vector<Engine::Image*> stars;
    for (int i = 0; i < ConfigArea::MAX_STAND_STARS; ++i)
    {
        // With a star size of 54 and a space of 6, the stars start at 0, 60, 120 and so on. They
        // get no sprite here, since the stand item holds both the active and the inactive one.
        const Engine::Vec2 offset{static_cast<float>(i) * (STAR_SIZE + 6), 0};
        stars.push_back(&AddIcon(parent, Placement::At(Anchor::LEFT, offset, {STAR_SIZE, STAR_SIZE})));
    }
    return stars;
}

// Veils the picture, and puts an invitation where the level will be.
Node& AddNotBuiltMarks(const Row& row)
{
    // Uses the same padding as the row's content, so the insets below line up with the picture and
    // the column although this node is a child of the card.
    Node& marks = row.Card.AddChild("NotBuilt", Placement::Fill(ROW_PADDING));
    Node& veil = AddPlate(marks, Placement::Left(PICTURE_WIDTH), SKY.WithAlpha(0.6f), 20);
    Node& badge = AddPlate(veil, Placement::At(Anchor::BOTTOM_RIGHT, {-8, 8}, {76, 76}), BLUE, 38);
    AddIcon(badge, Placement::Fill(Insets::All(16)), Art("icons/spanner"));

    const Insets sides{.Left = PICTURE_WIDTH + GAP, .Right = BUTTON_SIZE.x + GAP};
    AddLabel(marks, Placement::Bottom(BAR_HEIGHT, sides), DESC_FONT, "shop.not_built");
    return marks;
}

UiStandItem& AddStandRow(Node& rows)
{
    const Row row = AddShopRow(rows, "Stand", Art("icons/coin"));
    return row.Card.Add<UiStandItem>({
        .Base = row.Base,
        .StarActiveSprite = Art("icons/star"),
        .StarInactiveSprite = Art("icons/star_empty"),
        .StarsImgs = AddStars(row.Middle),
        .IncomeMultText = row.Value,
        .NotBuiltGO = AddNotBuiltMarks(row),
        .BuildLocStr = {"shop.build"},
        .RaiseLocStr = {"shop.raise"},
        .RewardMhFlyIconSourceRt = row.Middle,
    });
}

// Serves item types that take the same four references; the currency is the only part of the look
// that differs between its callers.
template <class TItem>
TItem& AddBonusRow(Node& rows, const std::string& name, const Engine::Sprite& currency)
{
    const Row row = AddShopRow(rows, name, currency);
    return row.Card.Add<TItem>({.Base = row.Base,
                                .DescText = AddLabel(row.Middle, Placement::Fill(), DESC_FONT),
                                .ValueText = row.Value,
                                .GetTraitSprite = TraitArt});
}

UiUpgradeItem& AddUpgradeRow(Node& rows)
{
    return AddBonusRow<UiUpgradeItem>(rows, "Upgrade", Art("icons/coin"));
}

UiTechItem& AddTechRow(Node& rows)
{
    return AddBonusRow<UiTechItem>(rows, "Tech", Art("icons/gem"));
}

template <class TTab>
TTab& AddTab(const Sheet& sheet, const std::string& name, auto addRow)
{
    Node& tab = sheet.Body.AddChild(name, Placement::Fill({.Top = TAB_HEIGHT + GAP}));
    const List list = AddList(tab, Placement::Fill());
    AddEmptyHint(list, Art("icons/shop"), "shop.empty");
    // The row builder is passed on as a function and called with the node that is to hold the row.
    return tab.Add<TTab>(
        {.Base = {UiCanvasShower::Collect(tab)}, .PrefItem = addRow, .Scroll = list.Scroll, .Aligner = list.Rows});
}

// The current tab's button is the disabled one, so here that state is the bright one.
UiButtonExt& AddTabButton(Node& strip, const std::string& name, const std::string& entry)
{
    // The number of buttons already in the strip gives the position: the first spans 0 to 1/3, the
    // second 1/3 to 2/3. The strip must therefore hold nothing but tab buttons, and the order of
    // the calls is the order from left to right.
    const auto index = static_cast<float>(strip.Children().size());
    const Placement place =
        Placement::Between({index / TABS_COUNT, 0}, {(index + 1) / TABS_COUNT, 1}, {.Left = GAP / 2, .Right = GAP / 2});
    UiButtonExt& button = AddButtonExt(strip, name, place, EButtonColor::Navy, EButtonColor::Amber);
    AddCaption(button, entry);
    return button;
}
}

void BuildShopScreen(Node& layer)
{
    const Sheet sheet = AddSheet(layer, "ShopScreen", "shop.title");
    auto& stands = AddTab<UiShopStandsTab>(sheet, "Stands", AddStandRow);
    auto& upgrades = AddTab<UiShopUpgradesTab>(sheet, "Upgrades", AddUpgradeRow);
    auto& techs = AddTab<UiShopTechsTab>(sheet, "Techs", AddTechRow);

    // Each button is inset by half a gap on both sides. Taking that half off here puts the outer
    // buttons exactly at the margin, while neighbours stand a full gap apart.
    const float side = MARGIN - GAP / 2;
    Node& strip = sheet.Body.AddChild("Tabs", Placement::Top(TAB_HEIGHT, {.Left = side, .Right = side}));
    UiButtonExt& standsButton = AddTabButton(strip, "StandsTab", "shop.stands");
    UiButtonExt& upgradesButton = AddTabButton(strip, "UpgradesTab", "shop.upgrades");
    UiButtonExt& techsButton = AddTabButton(strip, "TechsTab", "shop.techs");

    // The indicators are given the button's node and not its face, which is the part that
    // SetPressed moves.
    sheet.Root.Add<UiShopScreen>({
        .Base = ScreenBase(sheet.Root, {&stands.GetNode(), &upgrades.GetNode(), &techs.GetNode()}),
        .StandsTabBtn = standsButton,
        .StandsIndicator = AddIndicator(standsButton.GetNode()),
        .UpgradesTabBtn = upgradesButton,
        .UpgradesIndicator = AddIndicator(upgradesButton.GetNode()),
        .TechsTabBtn = techsButton,
        .TechsIndicator = AddIndicator(techsButton.GetNode()),
        .StandsTab = stands,
        .UpgradesTab = upgrades,
        .TechsTab = techs,
    });
}
}
