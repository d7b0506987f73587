/*
 * Sets a node's size delta to the preferred size of its text, which is looked up on first use and
 * kept.
 */
#include "Game/UI/Common/Layouts/UiTextSizer.h"

#include "Game/UI/Common/RequiredComponent.h"

namespace Game::inline UI::inline Common::inline Layouts
{
Engine::Text& UiTextSizer::Text() const
{
    if (!_text)
        _text = &RequiredComponent<Engine::Text>(GetNode());
    return *_text;
}

void UiTextSizer::Resize()
{
    Rt().SizeDelta = Text().PreferredSize();
}
}
