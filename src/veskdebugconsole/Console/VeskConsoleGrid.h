#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace VeskDebugConsole::inline Console
{
// Keeps the children of its node in equal cells, row by row from the top-left corner, as many to a row as fit.
class VeskConsoleGrid : public Engine::Behaviour
{
public:
    VeskConsoleGrid(Engine::Node& node, Engine::Vec2 cellSize, float spacing)
        : Behaviour(node), CellSize(cellSize), _spacing(spacing)
    {
    }

    Engine::Vec2 CellSize;

private:
    void OnFrame() override;

    float _spacing;
};
}
