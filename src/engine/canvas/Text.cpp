/*
 * Draws the runs of a layout that is made on demand and then kept. New markup or a new style drops
 * it, and a different box size replaces it, so Draw and Layout share one result while nothing
 * changes. PreferredSize lays the text out anew and leaves the kept layout alone.
 */
#include "engine/canvas/Text.h"

#include "engine/locales/Localization.h"
#include "engine/scene/DrawCommand.h"
#include "engine/scene/Node.h"

namespace Engine
{
namespace
{
// Roomy enough for accents, descenders and overhanging letters.
Rect InkBounds(const TextRun& run, Vec2 origin)
{
    // At size 10 this adds 2 on either side and reaches from 4 below the origin to 12 above.
    return Rect::Between(origin - Vec2{0.2f, 0.4f} * run.Size,
                         origin + Vec2{run.Width + 0.2f * run.Size, 1.2f * run.Size});
}
}

void Text::SetText(std::string markup)
{
    // Otherwise the next change of language would replace this text.
    _localeChanged.Reset();
    Show(std::move(markup));
}

void Text::SetLocalized(LocalizedString string)
{
    Localization& localization = GetFacilities().Localization;
    const auto show = [this, &localization, string = std::move(string)] { Show(localization.Get(string)); };
    show();
    _localeChanged = localization.EvLocaleChanged.Subscribe(show);
}

void Text::SetStyle(const TextStyle& style)
{
    _style = style;
    _layout.reset();
}

Vec2 Text::PreferredSize() const
{
    TextStyle fullSize = _style;
    fullSize.MinSize = 0;
    return LayOutText(_markup, fullSize, GetNode().Size(), GetFacilities().Fonts).Size;
}

const TextLayout& Text::Layout() const
{
    return *LayoutFor(GetNode().Size());
}

void Text::Draw(const View& view, DrawList& commands) const
{
    const auto& layout = LayoutFor(view.Area.Size);
    for (const TextRun& run : layout->Runs)
    {
        DrawCommand command = DrawCommand::In(view);
        command.TextOrigin = view.Area.Min + run.Origin;
        command.Area = InkBounds(run, command.TextOrigin);
        // A tag's colour still fades with the text: alpha 0.5 in both gives 0.25.
        command.Tint = run.TagColor ? run.TagColor->WithAlpha(run.TagColor->A * GetColor().A) : GetColor();
        // Points at the run but shares ownership of the whole layout, which may be replaced before
        // the command is used.
        command.Text = std::shared_ptr<const TextRun>(layout, &run);
        AddIfVisible(commands, std::move(command));
    }
}

// The same text keeps its layout, so that a label set every frame does not count as a change.
void Text::Show(std::string markup)
{
    if (markup == _markup)
        return;

    _markup = std::move(markup);
    _layout.reset();
}

const std::shared_ptr<const TextLayout>& Text::LayoutFor(Vec2 box) const
{
    if (!_layout || box != _layoutBox)
    {
        _layout = std::make_shared<TextLayout>(LayOutText(_markup, _style, box, GetFacilities().Fonts));
        _layoutBox = box;
    }
    return _layout;
}
}
