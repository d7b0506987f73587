#pragma once

#include "Game/Scene/Theme.h"
#include "Game/UI/Common/Buttons/UiButtonExt.h"
#include "Game/UI/Common/Layouts/UiHorizontalAligner.h"
#include "Game/UI/Common/Layouts/UiTextSizer.h"
#include "Game/UI/Common/ProgressBar/UiProgressBar.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"

// The small pieces that every screen is made of. Each adds a new last child to the given node.
namespace Game::inline Scene
{
using Engine::Insets;
using Engine::Node;
using Engine::Placement;
using Theme::EButtonColor;
namespace Anchor = Engine::Anchor;

// Pictures. An image fills its place; an icon keeps its proportions inside it.
Engine::Image& AddImage(Node& parent, const Placement& place, const Engine::Sprite& sprite);
Engine::Image& AddIcon(Node& parent, const Placement& place, const Engine::Sprite& sprite = {});

// Backgrounds to put other pieces on.
Node& AddPlate(Node& parent, const Placement& place, Engine::Color color, float radius);
Node& AddCard(Node& parent, const std::string& name, const Placement& place);

// How a label is written.
struct Font
{
    float Size = 36;
    Engine::Color Color = Theme::WHITE;
    Engine::Vec2 Alignment = Anchor::CENTER;
    bool IsWrapping = false;
    Engine::EFontWeight Weight = Engine::EFontWeight::ExtraBold;
};

// Shrinks to fit its place, down to the smallest readable size. With an entry, it shows that localised text.
Engine::Text& AddLabel(Node& parent, const Placement& place, const Font& font, const std::string& entry = {});

// Rows. Whoever changes an item resizes it and aligns the row.
UiHorizontalAligner& AddRow(Node& parent, const Placement& place, UiHorizontalAligner::EMode mode, float space = 12);
Engine::Image& AddRowIcon(UiHorizontalAligner& row, float size, const Engine::Sprite& sprite);
UiTextSizer& AddRowLabel(UiHorizontalAligner& row, const Font& font, const std::string& entry = {});

// A currency's icon and an amount, leaning to the side that the font's alignment names.
struct Price
{
    UiHorizontalAligner& Row;
    UiTextSizer& Amount;
};

Price AddPrice(Node& parent, const Placement& place, const Engine::Sprite& currency, const Font& font);

// Buttons dip while they are held. The labels on one that can be disabled take the caption colour of its state.
UiButton& AddButton(Node& parent, const std::string& name, const Placement& place, EButtonColor color);
UiButtonExt& AddButtonExt(Node& parent, const std::string& name, const Placement& place, EButtonColor color,
                          EButtonColor disabledColor = EButtonColor::Grey);
UiButton& AddCloseButton(Node& parent, const Placement& place);

// A button's image and face without the button, for a kind of button of its own; see AddPressFeedback.
Engine::Image& AddButtonBody(Node& parent, const std::string& name, const Placement& place, EButtonColor color);
void AddPressFeedback(UiButton& button);

// The part of a button above its lip, where its content goes.
Node& FaceOf(const Engine::Component& button);
Engine::Text& AddCaption(UiButton& button, const std::string& entry, Engine::Color color = Theme::WHITE,
                         float size = 38);

// Two lines on a button: what it does, and below that its price in soft money.
struct CaptionAndPrice
{
    Engine::Text& Caption;
    Price Cost;
};

CaptionAndPrice AddCaptionAndPrice(UiButton& button, const std::string& entry = {});

// A pill-shaped track with a filler.
struct Bar
{
    UiProgressBar& Progress;
    Engine::Image& Filler;
};

Bar AddBar(Node& parent, const Placement& place, Engine::Color track, Engine::Color filler);
Engine::Sprite FillerSprite(Engine::Color color);
}
