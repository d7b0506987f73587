/*
 * Places the layout items cell by cell from the top left, then sizes the node to the cells and the
 * margins. Align moves one Cell along with Advance, which picks the next cell for the mode. The
 * cell after the last item goes to Extent, which works out the columns and rows from it.
 */
#include "Game/UI/Common/Layouts/UiGridAligner.h"

#include "Game/UI/Common/Layouts/LayoutItems.h"

#include <stdexcept>

namespace Game::inline UI::inline Common::inline Layouts
{
namespace
{
float Span(int cellsCount, float cellSize, float space)
{
    // Three cells of 100 with a space of 10 span 320. The max keeps an empty grid from subtracting
    // a space.
    return cellSize * static_cast<float>(cellsCount) + space * static_cast<float>(std::max(0, cellsCount - 1));
}
}

void UiGridAligner::Align()
{
    Cell cell;
    int placedCount = 0;
    for (Engine::Node* item : LayoutItems(GetNode(), _refs.IgnoreList))
    {
        Place(*item, cell);
        cell = Advance(cell, ++placedCount);
    }

    const auto [columns, rows] = Extent(cell, placedCount);
    GetNode().SizeDelta = {_refs.OffsetLeft + _refs.OffsetRight + Span(columns, _refs.CellSize.x, _refs.Space.x),
                           _refs.OffsetTop + _refs.OffsetBot + Span(rows, _refs.CellSize.y, _refs.Space.y)};
}

void UiGridAligner::Place(Engine::Node& item, Cell cell) const
{
    item.AnchorMin = item.AnchorMax = Engine::Anchor::TOP_LEFT;
    const Engine::Vec2 corner = Engine::Vec2(cell.Column, cell.Row) * (_refs.CellSize + _refs.Space);
    const Engine::Vec2 size = item.Size();
    // The row offset counts downwards, hence the minus. A size of 100 with a centred pivot adds 50
    // to both offsets, so that the item's corner and not its pivot meets the cell's.
    item.AnchoredPos = {_refs.OffsetLeft + corner.x + item.Pivot.x * size.x,
                        -(_refs.OffsetTop + corner.y + (1 - item.Pivot.y) * size.y)};
}

UiGridAligner::Cell UiGridAligner::Advance(Cell cell, int placedCount) const
{
    const auto [column, row] = cell;
    const Cell alongRow = column + 1 < _refs.ColumnsCount ? Cell{column + 1, row} : Cell{0, row + 1};
    const Cell downColumn = row + 1 < _refs.RowsCount ? Cell{column, row + 1} : Cell{column + 1, 0};
    switch (_refs.Mode)
    {
    case EMode::FixedColumns:
        return alongRow;
    case EMode::FixedRows:
        return downColumn;
    case EMode::BlocksHorizontal:
        // With 3 columns and 2 rows, the step down from cell (2, 1) leads to (3, 0), the first
        // column to the right of the block.
        return IsInFirstBlock(placedCount) ? alongRow : downColumn;
    }
    return cell;
}

UiGridAligner::Cell UiGridAligner::Extent(Cell next, int placedCount) const
{
    switch (_refs.Mode)
    {
    case EMode::FixedColumns:
        // Column 0 means that the last row is full: 6 items in 3 columns end at (0, 2) and need 2
        // rows, while 7 end at (1, 2) and need 3.
        return {_refs.ColumnsCount, next.Column == 0 ? next.Row : next.Row + 1};
    case EMode::FixedRows:
        return {next.Column + 1, _refs.RowsCount};
    case EMode::BlocksHorizontal:
        if (placedCount < _refs.ColumnsCount)
            return {next.Column, 1};
        if (IsInFirstBlock(placedCount))
            return {_refs.ColumnsCount, _refs.RowsCount};
        return {next.Row == 0 ? next.Column : next.Column + 1, _refs.RowsCount};
    }
    throw std::logic_error("grid mode is not implemented");
}
}
