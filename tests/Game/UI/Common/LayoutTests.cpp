/*
 * Checks the layout helpers by comparing the corners of placed items and the final size of their
 * container. Tables of cases cover the modes, with expected numbers worked out from cell sizes,
 * gaps and offsets that differ from each other, so that two mixed-up values show. Children that
 * are inactive or listed as ignored are mixed in, and must take no room. The last test follows the
 * chain from a text to its node's size and on to a plate behind it.
 */
#include "Game/UI/Common/Layouts/UiGridAligner.h"
#include "Game/UI/Common/Layouts/UiHorizontalAligner.h"
#include "Game/UI/Common/Layouts/UiImageFitter.h"
#include "Game/UI/Common/Layouts/UiTextSizer.h"
#include "Game/UI/Common/Layouts/UiVerticalAligner.h"
#include "Game/UI/Common/WidgetTest.h"

namespace Game
{
namespace
{
using Engine::Node;
using Engine::Placement;
using Engine::Vec2;
using LayoutTest = WidgetTest;

// How far right of and below the container's top-left corner the item's own is.
Vec2 CornerOf(const Node& item)
{
    // The vertical axis points up, so the distance from the top is counted down from the upper
    // edge. Sideways, in a container from -200 to 200, an item at -130 that reaches from -50 to 50
    // around its position gives -130 - 50 + 200 = 20.
    const Engine::Rect container = item.Parent()->LocalRect();
    const Vec2 position = item.PositionIn(container);
    return {position.x + item.LocalRect().Min.x - container.Min.x,
            container.Max().y - position.y - item.LocalRect().Max().y};
}

// Adds two children that must take no place, and returns the one to ignore.
const Node* AddStrays(Node& container)
{
    // Goes unmentioned to the aligner, which has to pass over inactive children by itself. The
    // other stray is active and is left out because the caller lists it.
    container.AddChild("Off").SetActive(false);
    return &container.AddChild("Ignored");
}

TEST_F(LayoutTest, TheGridPlacesItsItemsAndSizesItsHolder)
{
    using enum UiGridAligner::EMode;
    // LastCell is the column and row of the last item, Extent the columns and rows that the
    // holder's size allows for. Seven items in three fixed columns fill two rows and start a
    // third, so the last is at column 0, row 2.
    struct Case
    {
        UiGridAligner::EMode Mode;
        int Rows, Columns, Items;
        Vec2 LastCell, Extent;
    };
    const Case cases[] = {
        {FixedColumns, 0, 3, 7, {0, 2}, {3, 3}},     {FixedColumns, 0, 3, 6, {2, 1}, {3, 2}},
        {FixedColumns, 0, 3, 0, {}, {3, 0}},         {FixedRows, 2, 0, 4, {1, 1}, {3, 2}},
        {BlocksHorizontal, 3, 2, 1, {0, 0}, {1, 1}}, {BlocksHorizontal, 3, 2, 3, {0, 1}, {2, 3}},
        {BlocksHorizontal, 3, 2, 6, {1, 2}, {2, 3}}, {BlocksHorizontal, 3, 2, 8, {2, 1}, {3, 3}},
    };
    const Vec2 cell{100, 50};
    const Vec2 space{10, 5};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        Node& holder = AddBox({});
        const Node* ignored = AddStrays(holder);
        // The items start with another size and an off-centre anchor, so the expected corners
        // cannot come from where they began.
        for (int i = 0; i < c.Items; ++i)
            holder.AddChild("Item", Placement::At({0.25f, 0.75f}, {}, {80, 40}));
        holder.Add<UiGridAligner>({c.Mode, c.Rows, c.Columns, cell, 1, 2, 4, 8, space, {ignored}}).Align();

        // An empty grid has no rows, and without the max its count of gaps would be -1 and take 5
        // off the height.
        const Vec2 gapsCount{c.Extent.x - 1, std::max(c.Extent.y - 1, 0.0f)};
        // Offsets add 4 + 8 to the width and 1 + 2 to the height. Seven items in three columns
        // give 12 + 300 + 20 = 332 by 3 + 150 + 10 = 163.
        EXPECT_EQ(holder.SizeDelta, Vec2(12, 3) + c.Extent * cell + gapsCount * space);
        // Without items the last child is the ignored stray, which has no cell.
        if (c.Items > 0)
        {
            EXPECT_EQ(CornerOf(*holder.Children().back()), Vec2(4, 1) + c.LastCell * (cell + space));
        }
    }
}

TEST_F(LayoutTest, AnUnknownGridModeFails)
{
    EXPECT_THROW(AddBox({}).Add<UiGridAligner>({.Mode = UiGridAligner::EMode{3}}).Align(), std::logic_error);
}

// Items 100 and 50 long in a container of 400, with a gap of 10 and offsets of 20 before and 30 after.
TEST_F(LayoutTest, BothAlignersPlaceARowTheSameWay)
{
    using H = UiHorizontalAligner::EMode;
    using V = UiVerticalAligner::EMode;
    struct Case
    {
        H Horizontal;
        V Vertical;
        float First, Second, Length;
    };
    // Middle centres the 160 taken by items and gap, then shifts by the offsets: 120 + 20 - 30 =
    // 110. Right starts at the far end, 400 - 30 - 100 = 270, and puts the second item before the
    // first, at 270 - 10 - 50 = 210. Fill replaces the gap of 10 by the free 400 - 150 - 50 = 200.
    // Resize shrinks the container to 20 + 160 + 30 = 210.
    const Case cases[] = {
        {H::Left, V::Top, 20, 130, 400},   {H::Middle, V::Middle, 110, 220, 400}, {H::Right, V::Bot, 270, 210, 400},
        {H::Fill, V::Fill, -10, 290, 400}, {H::Resize, V::Resize, 20, 130, 210},
    };
    for (const Case& c : cases)
        for (const int axis : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << "case " << &c - cases << ", axis " << axis);
            Node& row = AddBox({400, 400});
            Node& first = row.AddChild("First", Placement::At({0.5f, 0.25f}, {}, {100, 100}));
            const Node* ignored = AddStrays(row);
            Node& second = row.AddChild("Second", Placement::Centered({50, 50}, {3, 3}));
            // Measured before aligning, since an aligner may move items along its own axis but not
            // across it.
            const float across = CornerOf(second)[1 - axis];
            if (axis == 0)
                row.Add<UiHorizontalAligner>({c.Horizontal, 10, 20, 30, {ignored}}).Align();
            else
                row.Add<UiVerticalAligner>({c.Vertical, 10, 20, 30, {ignored}}).Align();

            EXPECT_EQ(CornerOf(first)[axis], c.First);
            EXPECT_EQ(CornerOf(second)[axis], c.Second);
            EXPECT_EQ(CornerOf(second)[1 - axis], across);
            EXPECT_EQ(row.SizeDelta[axis], c.Length);
        }
}

TEST_F(LayoutTest, FillingWithOneItemNeedsNoGap)
{
    Node& row = AddBox({400, 400});
    Node& only = row.AddChild("Only", Placement::At(Engine::Anchor::LEFT, {}, {100, 100}));
    row.Add<UiHorizontalAligner>({.Mode = UiHorizontalAligner::EMode::Fill, .OffsetLeft = 30, .OffsetRight = 10})
        .Align();
    // Fill shares the free space among the gaps between items, and a single item has none. What
    // remains is the shift by the offsets, 30 - 10 = 20.
    EXPECT_EQ(CornerOf(only).x, 20);
}

TEST_F(LayoutTest, TheSizerAndTheFitterFollowTheText)
{
    Node& label = AddBox({1, 1});
    UiTextSizer& sizer = label.Add<UiTextSizer>();
    // There is no text on the node yet. The same sizer works once one is added, so it must not
    // settle on the failure.
    EXPECT_THROW(sizer.Resize(), std::logic_error);

    label.Add<Engine::Text>(Engine::TextStyle{.Size = 40}).SetText("tyres");
    sizer.Resize();
    EXPECT_EQ(label.SizeDelta, Vec2(100, 48));

    Node& plate = AddBox({1, 60});
    plate.Add<UiImageFitter>({.Text = sizer.Text(), .Rt = plate}).ResizeImage();
    // The plate becomes 30 wider than the 100 of the text and keeps its own height.
    EXPECT_EQ(plate.SizeDelta, Vec2(130, 60));
}
}
}
