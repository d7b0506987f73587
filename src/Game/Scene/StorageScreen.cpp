/*
 * Assembles the storage screen: three mode buttons in the header, a legend, and a list that holds
 * the van block and takes the item rows. A row draws its three counts as overlapping bars on one
 * track, and the SEGMENTS table gives both these bars and the legend their colours and order. Rows
 * are not built here; UiStorageScreen receives AddStorageRow as the function that makes them.
 */
#include "Game/Scene/StorageScreen.h"

#include "Game/Scene/Frames.h"
#include "Game/Scene/VanBlock.h"
#include "Game/UI/Storage/UiStorageScreen.h"

#include <array>

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
constexpr float LEGEND_HEIGHT = 48;
constexpr float ROW_HEIGHT = 124;
constexpr float ROW_SPACE = 10;
constexpr float ROW_PADDING = 10;
// Also sets where the track begins, so the legend uses it to start at the same place.
constexpr float ICON_WIDTH = 124;
constexpr float ADD_BUTTON_WIDTH = 260;
constexpr float TRACK_INSET = 22;
constexpr Engine::Vec2 MODE_BUTTON_SIZE{140, 96};

// One of the three counts on a row's track.
struct Segment
{
    const char* Name;
    const char* LegendEntry;
    Color Fill;
};

// From left to right.
constexpr std::array SEGMENTS{Segment{"InStorage", "storage.in_storage", AMBER}, Segment{"InVan", "van.cargo", TEAL},
                              Segment{"AddReady", "storage.to_add", Color::FromRgb(0xB4E6BF)}};

// Each segment has this much of the track to itself, so its count fits however small its share is.
constexpr float MIN_SEGMENT_WIDTH = 78;

UiStorageItem::BarGroup AddSegment(Node& track, int idx)
{
    const Segment& segment = SEGMENTS.at(idx);
    Node& bar = track.AddChild(segment.Name);
    Node& filler = AddPlate(bar, Placement::Left(0), segment.Fill, 18);
    Engine::Text& count = AddLabel(bar, Placement::Left(0), {.Size = 36, .Color = INK});
    // The left offset grows with the index and the right one shrinks, and together they are 3 * 78
    // = 234. That gives 78 and 156 for the first segment, 156 and 78 for the second, 234 and 0 for
    // the last, so each leaves room for the counts to its right.
    const float left = MIN_SEGMENT_WIDTH * static_cast<float>(idx + 1);
    const float right = MIN_SEGMENT_WIDTH * SEGMENTS.size() - left;
    // The count's node is passed beside its text, so the item can move the label along with the
    // filler.
    return {bar.Add<UiProgressBar>({.OffsetLeft = left, .OffsetRight = right, .FillerRT = filler}), filler, count,
            count.GetNode()};
}

UiStorageItem& AddStorageRow(Node& rows)
{
    Node& card = AddCard(rows, "StorageRow", ListRow(ROW_HEIGHT));
    Node& content = card.AddChild("Content", Placement::Fill({0, ROW_PADDING, ROW_PADDING, ROW_PADDING + 6}));
    // On the right the track ends 260 + 22 = 282 before the content's edge, which keeps it clear
    // of the add button.
    Node& track = AddPlate(content, Placement::Fill({ICON_WIDTH, 17, ADD_BUTTON_WIDTH + TRACK_INSET, 17}), SAND, 18);

    // The longest bar lies lowest.
    const UiStorageItem::BarGroup addReady = AddSegment(track, 2);
    // All three bars start at the left end of the track, so a lower bar shows only where it
    // reaches beyond those above it. Adding them in another order would hide the shorter ones.
    const UiStorageItem::BarGroup inVan = AddSegment(track, 1);
    const UiStorageItem::BarGroup inStorage = AddSegment(track, 0);

    UiButtonExt& add = AddButtonExt(content, "Add", Placement::Right(ADD_BUTTON_WIDTH), EButtonColor::Green);
    const auto [caption, cost] = AddCaptionAndPrice(add);
    return card.Add<UiStorageItem>({.AddReadyCountFullLocStr = {"storage.add"},
                                    .IconImg = AddIcon(content, Placement::Left(ICON_WIDTH, {.Top = 4, .Bottom = 4})),
                                    .InStorageGroup = inStorage,
                                    .InVanGroup = inVan,
                                    .AddReadyGroup = addReady,
                                    .AddBtn = add,
                                    .AddReadyCostText = cost.Amount,
                                    .AddReadyCostAligner = cost.Row,
                                    .AddReadyCountFullText = caption});
}

void AddLegend(Node& body)
{
    constexpr float WIDTH = 300;
    const Font font{.Size = 30, .Color = MIST, .Alignment = Anchor::LEFT, .Weight = Engine::EFontWeight::Bold};
    // Starts where the tracks start: the margin beside the list plus the icon's width. The keys
    // then follow at steps of 300, in the order of the segments.
    float left = MARGIN + ICON_WIDTH;
    for (const Segment& segment : SEGMENTS)
    {
        Node& key = body.AddChild("Legend", Placement::At(Anchor::TOP_LEFT, {left, 4}, {WIDTH, LEGEND_HEIGHT}));
        AddPlate(key, Placement::At(Anchor::LEFT, {}, {28, 28}), segment.Fill, 8);
        AddLabel(key, Placement::Fill({.Left = 40}), font, segment.LegendEntry);
        left += WIDTH;
    }
}

// The chosen mode's button is the disabled one. `idx` counts from the left.
UiButtonExt& AddModeButton(const Sheet& sheet, const std::string& name, int idx)
{
    constexpr float FIRST_LEFT = 460;
    // With buttons 140 wide and a space of 10, the three start at 460, 610 and 760. The title has
    // to end before 460.
    const float left = FIRST_LEFT + (MODE_BUTTON_SIZE.x + ROW_SPACE) * static_cast<float>(idx);
    const Placement place = Placement::At(Anchor::LEFT, {left, 0}, MODE_BUTTON_SIZE);
    return AddButtonExt(sheet.Header, name, place, EButtonColor::Navy, EButtonColor::Amber);
}
}

void BuildStorageScreen(Node& layer)
{
    const Sheet sheet = AddSheet(layer, "StorageScreen", "storage.title");
    UiButtonExt& x1 = AddModeButton(sheet, "ModeX1", 0);
    UiButtonExt& x5 = AddModeButton(sheet, "ModeX5", 1);
    UiButtonExt& max = AddModeButton(sheet, "ModeMax", 2);
    // These two captions get no entry and set their text directly, because a multiplier reads the
    // same in each language; only the third is localised.
    AddCaption(x1, {}, WHITE, 44).SetText("×1");
    AddCaption(x5, {}, WHITE, 44).SetText("×5");
    AddCaption(max, "storage.mode_max", WHITE, 34);

    AddLegend(sheet.Body);
    // The list begins below the legend, which therefore stays in place while the rows scroll.
    const List list = AddList(sheet.Body, Placement::Fill({.Top = LEGEND_HEIGHT}), ROW_SPACE);
    // The van block goes into the node that the list's aligner lays out, not beside the list, so
    // it shares the scrolling area with the item rows.
    UiStorageVan& van = AddStorageVan(list.Rows.GetNode());
    sheet.Root.Add<UiStorageScreen>({.Base = ScreenBase(sheet.Root),
                                     .PrefItem = AddStorageRow,
                                     .ModeX1Btn = x1,
                                     .ModeX5Btn = x5,
                                     .ModeMaxBtn = max,
                                     .Aligner = list.Rows,
                                     .Scroll = list.Scroll,
                                     .StorageVan = van,
                                     .CloseBtn = AddCloseButton(sheet)});
}
}
