/*
 * Turns short picture names, colours and radii into sprites for the scene builders. Each sprite
 * goes through Art, which makes the path; the shapes are then sliced so that they stretch without
 * bending their corners.
 */
#include "Game/Scene/Theme.h"

#include <array>

namespace Game::inline Scene::Theme
{
namespace
{
// In the pictures' own units.
constexpr float CIRCLE_RADIUS = 32;
constexpr Engine::Insets TILE_BORDER = Engine::Insets::All(40);

Engine::Sprite StretchedCircle(const char* name, Color color, float radius)
{
    // The slice is as wide as the circle's radius, so each corner keeps a quarter circle. A radius
    // of 18 gives a scale of 18 / 32 = 0.5625.
    return Art(name).Sliced(Engine::Insets::All(CIRCLE_RADIUS), radius / CIRCLE_RADIUS).Tinted(color);
}
}

Engine::Sprite Art(const std::string& name)
{
    return Engine::Sprite("art/" + name + ".svg");
}

Engine::Sprite Rounded(Color color, float radius)
{
    return StretchedCircle("ui/round", color, radius);
}

Engine::Sprite Outline(Color color, float radius)
{
    return StretchedCircle("ui/ring", color, radius);
}

Engine::Sprite CardSprite()
{
    return Art("ui/card").Sliced(TILE_BORDER);
}

Engine::Sprite ButtonSprite(EButtonColor color)
{
    // Must keep the order of EButtonColor, whose value is the index: Amber is 2 and gives "amber".
    // A value past the end makes at() throw.
    static constexpr std::array NAMES{"green", "blue", "amber", "coral", "violet", "teal", "grey", "navy", "dark"};
    return Art(std::string("ui/button_") + NAMES.at(static_cast<std::size_t>(color))).Sliced(TILE_BORDER);
}

Color CaptionColor(EButtonColor color)
{
    switch (color)
    {
    case EButtonColor::Amber:
        return INK;
    case EButtonColor::Grey:
        return SLATE;
    case EButtonColor::Dark:
        return MIST;
    default:
        return WHITE;
    }
}
}
