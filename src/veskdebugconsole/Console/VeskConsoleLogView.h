#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"

#include <deque>
#include <map>

namespace VeskDebugConsole::inline Console
{
// Wrapped lines that follow the newest one unless they are dragged away from it. The place in the log is kept as a line
// and not as a distance, so only the lines in sight are ever measured and a long log costs a frame nothing.
class VeskConsoleLogView : public Engine::Behaviour, public Engine::IDragHandler
{
public:
    using Behaviour::Behaviour;

    // Drops every line.
    void Reset(float fontSize);
    void AddLine(std::string markup) { _lines.push_back({std::move(markup)}); }

    void OnBeginDrag(const Engine::PointerEvent& event) override { _lastPointerY = event.Position.y; }
    void OnDrag(const Engine::PointerEvent& event) override;

private:
    // One entry of the log, and its height when wrapped to the width at which it was last measured.
    struct Line
    {
        std::string Markup;
        std::optional<float> MeasuredWidth;
        float Height = 0;
    };

    // The lines in sight, up from the bottom one.
    struct Reach
    {
        std::size_t TopLine = 0;

        // Above the view's bottom edge.
        float TopY = 0;
    };

    void OnFrame() override;
    bool IsHitTarget() const override { return true; }

    float HeightOf(std::size_t index);
    void ScrollTowardsOldest(float distance);
    Reach MeasureReach();
    void ShowRows(const Reach& reach);
    Engine::Node& RowOf(std::size_t index);

    Engine::TextStyle _style{.Weight = Engine::EFontWeight::Medium, .Alignment = {0, 1}, .IsWrapping = true};
    std::deque<Line> _lines;
    std::map<std::size_t, Engine::Node*> _rows;

    // The lowest line in sight, and how much of it lies below the view.
    std::size_t _bottomLine = 0;
    float _overhang = 0;

    bool _isFollowing = true;
    float _lastPointerY = 0;
};
}
