#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/core/Event.h"
#include "engine/locales/LocalizedString.h"
#include "engine/text/TextLayout.h"

namespace Engine
{
// Shows UTF-8 text with markup (see Markup.h) in its node.
class Text : public Graphic
{
public:
    explicit Text(Node& node, const TextStyle& style = {}, Color color = {}) : Graphic(node, color), _style(style) {}

    const std::string& GetText() const { return _markup; }
    void SetText(std::string markup);

    // Shows the entry in the selected language, now and after every change of language, until the next SetText.
    void SetLocalized(LocalizedString string);

    const TextStyle& GetStyle() const { return _style; }
    void SetStyle(const TextStyle& style);

    // What the text needs at its full font size: in one line, or, when wrapping, within the node's width.
    Vec2 PreferredSize() const;

    // The text as it lies in the node now.
    const TextLayout& Layout() const;

private:
    void Draw(const View& view, std::vector<DrawCommand>& commands) const override;
    void Show(std::string markup);
    const std::shared_ptr<const TextLayout>& LayoutFor(Vec2 box) const;

    TextStyle _style;
    std::string _markup;
    Subscription _localeChanged;
    mutable std::shared_ptr<const TextLayout> _layout;
    mutable Vec2 _layoutBox{};
};
}
