#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Game::inline UI::inline Common::inline Layouts
{
// Places the children of its node in cells from the top-left corner, and sets the node's size delta to hold them.
class UiGridAligner : public Engine::Component
{
public:
    enum class EMode
    {
        // Row by row.
        FixedColumns,
        // Column by column.
        FixedRows,
        // Row by row until a block of rows by columns is full, then on to the right column by column.
        BlocksHorizontal,
    };

    struct Refs
    {
        EMode Mode = EMode::FixedColumns;
        int RowsCount = 0;
        int ColumnsCount = 0;
        Engine::Vec2 CellSize{};
        float OffsetTop = 0;
        float OffsetBot = 0;
        float OffsetLeft = 0;
        float OffsetRight = 0;
        Engine::Vec2 Space{};
        std::vector<const Engine::Node*> IgnoreList;
    };

    UiGridAligner(Engine::Node& node, Refs refs) : Component(node), _refs(std::move(refs)) {}

    void Align();

private:
    // A place in the grid, or a number of columns and rows.
    struct Cell
    {
        int Column = 0;
        int Row = 0;
    };

    void Place(Engine::Node& item, Cell cell) const;
    Cell Advance(Cell cell, int placedCount) const;
    Cell Extent(Cell next, int placedCount) const;
    bool IsInFirstBlock(int placedCount) const { return placedCount < _refs.RowsCount * _refs.ColumnsCount; }

    Refs _refs;
};
}
