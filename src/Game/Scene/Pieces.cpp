/*
 * Builds the small parts of a screen by adding child nodes and putting components on them. A
 * button is a body image whose first child is its face, and the content added here goes onto that
 * face, which FaceOf finds again. AddButton and AddButtonExt both start from AddButtonBody and
 * then call AddPressFeedback, whose subscriptions live in a ButtonLooks on the button's own node.
 * Prices are rows of an icon and a sized label, and bars are a track image with a filler image
 * handed to a progress bar.
 */
#include "Game/Scene/Pieces.h"

#include "engine/scene/View.h"

namespace Game::inline Scene
{
namespace
{
constexpr float BUTTON_LIP = 10;
constexpr float PRESS_DEPTH = 5;
constexpr Engine::Color PRESS_SHADE{0.88f, 0.88f, 0.88f};

// Larger than any bar is high, so the corners always shrink to a half circle.
constexpr float PILL_RADIUS = 100;

// Keeps the subscriptions that dress a button for as long as the button lives.
class ButtonLooks final : public Engine::Component
{
public:
    using Component::Component;

    void Keep(Engine::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

private:
    std::vector<Engine::Subscription> _subscriptions;
};

// Draws a filler that is narrower than it is high as a dot, which stays inside the round end of its track.
class FillerDot final : public Engine::Component
{
public:
    using Component::Component;

private:
    void Shape(Engine::View& view) const override
    {
        // A filler 20 wide and 50 high has an excess of 30, so its area moves by 15 and becomes 20
        // by 20, centred on the track. Once it is at least as wide as high, the excess is 0 and
        // the area stays as it was.
        const float excess = std::max(view.Area.Size.y - view.Area.Size.x, 0.0f);
        view.Area.Min.y += excess / 2;
        view.Area.Size.y -= excess;
    }
};

void SetPressed(UiButton& button, bool isPressed)
{
    button.GetImage().SetColor(isPressed ? PRESS_SHADE : Theme::WHITE);
    // The face is inset by the lip at the bottom, so its centre rests at 10 / 2 = 5; pressed, it
    // goes to 5 - 5 = 0. The value is set outright and not added, so a repeated call does not move
    // the face further.
    FaceOf(button).AnchoredPos.y = BUTTON_LIP / 2 - (isPressed ? PRESS_DEPTH : 0);
}

void SetCaptionsColor(const UiButton& button, Engine::Color color)
{
    // This replaces the colour that a caption was created with, so a colour passed to AddCaption
    // on such a button lasts only until the enabled state is next set.
    for (Engine::Text* caption : FaceOf(button).FindAll<Engine::Text>())
        caption->SetColor(color);
}

Engine::Text& AddText(Node& parent, const Placement& place, const Font& font, float minSize, const std::string& entry)
{
    const Engine::TextStyle style{font.Size, minSize, font.Weight, font.Alignment, font.IsWrapping};
    auto& text = parent.AddChild("Label", place).Add<Engine::Text>(style, font.Color);
    // Without an entry the text is left for the caller to set, as amounts and counts need.
    if (!entry.empty())
        text.SetLocalized({entry});
    return text;
}
}

Engine::Image& AddImage(Node& parent, const Placement& place, const Engine::Sprite& sprite)
{
    return parent.AddChild("Image", place).Add<Engine::Image>(sprite);
}

Engine::Image& AddIcon(Node& parent, const Placement& place, const Engine::Sprite& sprite)
{
    Engine::Image& icon = AddImage(parent, place, sprite);
    icon.SetKeepsAspect(true);
    return icon;
}

Node& AddPlate(Node& parent, const Placement& place, Engine::Color color, float radius)
{
    return AddImage(parent, place, Theme::Rounded(color, radius)).GetNode();
}

Node& AddCard(Node& parent, const std::string& name, const Placement& place)
{
    return parent.AddChild(name, place).Add<Engine::Image>(Theme::CardSprite()).GetNode();
}

Engine::Text& AddLabel(Node& parent, const Placement& place, const Font& font, const std::string& entry)
{
    return AddText(parent, place, font, Theme::MIN_FONT_SIZE, entry);
}

UiHorizontalAligner& AddRow(Node& parent, const Placement& place, UiHorizontalAligner::EMode mode, float space)
{
    return parent.AddChild("Row", place).Add<UiHorizontalAligner>({.Mode = mode, .Space = space});
}

Engine::Image& AddRowIcon(UiHorizontalAligner& row, float size, const Engine::Sprite& sprite)
{
    return AddIcon(row.GetNode(), Placement::Centered({size, size}), sprite);
}

UiTextSizer& AddRowLabel(UiHorizontalAligner& row, const Font& font, const std::string& entry)
{
    // The minimum size is 0 here, not the readable minimum of AddLabel, because the sizer fits the
    // node to the text and not the text to the node.
    auto& sizer = AddText(row.GetNode(), {}, font, 0, entry).GetNode().Add<UiTextSizer>();
    sizer.Resize();
    return sizer;
}

Price AddPrice(Node& parent, const Placement& place, const Engine::Sprite& currency, const Font& font)
{
    using EMode = UiHorizontalAligner::EMode;
    // An alignment of exactly 0 or 1 picks a side, and anything between them, such as the default
    // centre, picks the middle.
    const EMode mode = font.Alignment.x == 0 ? EMode::Left : font.Alignment.x == 1 ? EMode::Right : EMode::Middle;
    // Gap and icon follow the font: at size 40 the gap is 10 and the icon is 52 wide and high.
    UiHorizontalAligner& row = AddRow(parent, place, mode, font.Size / 4);
    Engine::Image& icon = AddRowIcon(row, font.Size * 1.3f, currency);
    UiTextSizer& amount = AddRowLabel(row, font);

    // A row that leans to the right is laid out from its right end.
    if (mode == EMode::Right)
        icon.GetNode().SetAsLastSibling();
    return {row, amount};
}

UiButton& AddButton(Node& parent, const std::string& name, const Placement& place, EButtonColor color)
{
    Engine::Image& body = AddButtonBody(parent, name, place, color);
    auto& button = body.GetNode().Add<UiButton>({.Image = body});
    AddPressFeedback(button);
    return button;
}

UiButtonExt& AddButtonExt(Node& parent, const std::string& name, const Placement& place, EButtonColor color,
                          EButtonColor disabledColor)
{
    Engine::Image& body = AddButtonBody(parent, name, place, color);
    // The enabled sprite is read back from the body, so it matches the colour that the body was
    // built with.
    auto& button = body.GetNode().Add<UiButtonExt>(
        {.Image = body, .SpriteEnabled = body.GetSprite(), .SpriteDisabled = Theme::ButtonSprite(disabledColor)});
    AddPressFeedback(button);
    // AddPressFeedback must have run before this, since it adds the ButtonLooks that is looked up
    // and dereferenced here. The two colours are captured by value because the parameters are gone
    // when the event fires.
    body.GetNode().Find<ButtonLooks>()->Keep(button.EvEnabledSet.Subscribe([=, &button](bool isEnabled) {
        SetCaptionsColor(button, Theme::CaptionColor(isEnabled ? color : disabledColor));

        // A disabled button never hears that the pointer went up.
        if (!isEnabled)
            SetPressed(button, false);
    }));
    return button;
}

UiButton& AddCloseButton(Node& parent, const Placement& place)
{
    UiButton& button = AddButton(parent, "Close", place, EButtonColor::Coral);
    AddIcon(FaceOf(button), Placement::Centered({42, 42}), Theme::Art("icons/close"));
    return button;
}

Engine::Image& AddButtonBody(Node& parent, const std::string& name, const Placement& place, EButtonColor color)
{
    Node& node = parent.AddChild(name, place);
    // The face has to be added before any other child, because FaceOf takes the first one.
    node.AddChild("Face", Placement::Fill({.Bottom = BUTTON_LIP}));
    return node.Add<Engine::Image>(Theme::ButtonSprite(color));
}

void AddPressFeedback(UiButton& button)
{
    // The callbacks hold the button by reference, so their subscriptions are kept on the button's
    // own node.
    auto& looks = button.GetNode().Add<ButtonLooks>();
    looks.Keep(button.EvPointerDown.Subscribe([&button] { SetPressed(button, true); }));
    looks.Keep(button.EvPointerUp.Subscribe([&button] { SetPressed(button, false); }));
}

Node& FaceOf(const Engine::Component& button)
{
    // Needs a node that came from AddButtonBody: without children there is no front element, and a
    // sibling moved before the face would be taken for it.
    return *button.GetNode().Children().front();
}

Engine::Text& AddCaption(UiButton& button, const std::string& entry, Engine::Color color, float size)
{
    const Placement place = Placement::Fill({.Left = 16, .Right = 16});
    return AddLabel(FaceOf(button), place, {.Size = size, .Color = color, .IsWrapping = true}, entry);
}

CaptionAndPrice AddCaptionAndPrice(UiButton& button, const std::string& entry)
{
    // The caption takes the upper half of the face, from the middle of the left edge to the top
    // right corner, and the price takes the lower half.
    const Placement upper = Placement::Between(Anchor::LEFT, Anchor::TOP_RIGHT, {.Left = 8, .Top = 2, .Right = 8});
    const Placement lower = Placement::Between(Anchor::BOTTOM_LEFT, Anchor::RIGHT, {.Bottom = 4});
    return {AddLabel(FaceOf(button), upper, {.Size = 30}, entry),
            AddPrice(FaceOf(button), lower, Theme::Art("icons/coin"), {.Size = 30})};
}

Bar AddBar(Node& parent, const Placement& place, Engine::Color track, Engine::Color filler)
{
    Node& bar = AddImage(parent, place, FillerSprite(track)).GetNode();
    // The filler starts with no width at the left end; its width is left to the progress bar that
    // receives its node below.
    Engine::Image& image = AddImage(bar, Placement::Left(0), FillerSprite(filler));
    image.GetNode().Add<FillerDot>();
    return {bar.Add<UiProgressBar>({.FillerRT = image.GetNode()}), image};
}

Engine::Sprite FillerSprite(Engine::Color color)
{
    return Theme::Rounded(color, PILL_RADIUS);
}
}
