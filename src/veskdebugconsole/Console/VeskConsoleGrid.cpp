#include "veskdebugconsole/Console/VeskConsoleGrid.h"

#include "engine/scene/Node.h"

namespace VeskDebugConsole::inline Console
{
void VeskConsoleGrid::OnFrame()
{
    const Engine::Vec2 pitch = CellSize + _spacing;
    const int columnsCount = std::max(1, Engine::FloorToInt((GetNode().Size().x + _spacing) / pitch.x));
    int index = 0;
    for (const auto& child : GetNode().Children())
    {
        const Engine::Vec2 cell(index % columnsCount, -(index / columnsCount));
        child->Place(Engine::Placement::At(Engine::Anchor::TOP_LEFT, cell * pitch, CellSize));
        ++index;
    }
}
}
