#include "veskdebugconsole/Console/VeskConsoleLogView.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"

#include <utility>

namespace VeskDebugConsole::inline Console
{
void VeskConsoleLogView::Reset(float fontSize)
{
    for (const auto& [index, row] : std::exchange(_rows, {}))
        row->Destroy();
    _lines.clear();
    _style.Size = fontSize;
    _isFollowing = true;
}

void VeskConsoleLogView::OnDrag(const Engine::PointerEvent& event)
{
    const float pixelsDown = std::exchange(_lastPointerY, event.Position.y) - event.Position.y;
    if (_rows.empty() || pixelsDown == 0)
        return;

    const float unitsPerPixel = GetNode().Size().y / GetNode().WorldBounds().Size.y;
    ScrollTowardsOldest(pixelsDown * unitsPerPixel);
}

void VeskConsoleLogView::OnFrame()
{
    if (_lines.empty())
        return;

    if (_isFollowing)
    {
        _bottomLine = _lines.size() - 1;
        _overhang = 0;
    }
    if (const float gapAbove = GetNode().Size().y - MeasureReach().TopY; gapAbove > 0)
        ScrollTowardsOldest(-gapAbove);
    ShowRows(MeasureReach());
}

float VeskConsoleLogView::HeightOf(std::size_t index)
{
    Line& line = _lines[index];
    const Engine::Vec2 box = GetNode().Size();
    if (std::exchange(line.MeasuredWidth, box.x) != box.x)
        line.Height = Engine::LayOutText(line.Markup, _style, box, GetFacilities().Fonts).Size.y;
    return line.Height;
}

// Stops at the newest line. Going past the oldest leaves a gap above it, which the frame closes.
void VeskConsoleLogView::ScrollTowardsOldest(float distance)
{
    _overhang += distance;
    while (_bottomLine > 0 && _overhang > HeightOf(_bottomLine))
        _overhang -= HeightOf(_bottomLine--);
    while (_bottomLine + 1 < _lines.size() && _overhang < 0)
        _overhang += HeightOf(++_bottomLine);

    _isFollowing = _bottomLine + 1 == _lines.size() && _overhang <= 0;
    _overhang = std::max(_overhang, 0.0f);
}

VeskConsoleLogView::Reach VeskConsoleLogView::MeasureReach()
{
    const float viewHeight = GetNode().Size().y;
    Reach reach{_bottomLine, HeightOf(_bottomLine) - _overhang};
    while (reach.TopLine > 0 && reach.TopY < viewHeight)
        reach.TopY += HeightOf(--reach.TopLine);
    return reach;
}

void VeskConsoleLogView::ShowRows(const Reach& reach)
{
    std::erase_if(_rows, [&](const auto& row) {
        const bool isOutOfSight = row.first < reach.TopLine || row.first > _bottomLine;
        if (isOutOfSight)
            row.second->Destroy();
        return isOutOfSight;
    });

    // A log too short to fill the view starts at its top.
    float depth = std::min(GetNode().Size().y - reach.TopY, 0.0f);
    for (std::size_t index = reach.TopLine; index <= _bottomLine; ++index)
    {
        RowOf(index).Place(Engine::Placement::Top(HeightOf(index), {.Top = depth}));
        depth += HeightOf(index);
    }
}

Engine::Node& VeskConsoleLogView::RowOf(std::size_t index)
{
    Engine::Node*& row = _rows[index];
    if (!row)
    {
        row = &GetNode().AddChild("Line");
        row->Add<Engine::Text>(_style).SetText(_lines[index].Markup);
    }
    return *row;
}
}
