#pragma once

#include "engine/canvas/Sprite.h"

#include <string>

// The game's colours, measures and recurring sprites. Lengths are canvas units.
namespace Game::inline Scene::Theme
{
using Engine::Color;

constexpr Color NAVY = Color::FromRgb(0x17233B);
constexpr Color PANEL = Color::FromRgb(0x22345A);
constexpr Color WELL = Color::FromRgb(0x0F182B);
constexpr Color CARD = Color::FromRgb(0xFFF8EC);
constexpr Color SAND = Color::FromRgb(0xEFE3CC);
constexpr Color SKY = Color::FromRgb(0xDCEBF7);

constexpr Color AMBER = Color::FromRgb(0xFFB627);
constexpr Color VIOLET = Color::FromRgb(0x8E6CF0);
constexpr Color GREEN = Color::FromRgb(0x3DBE5B);
constexpr Color BLUE = Color::FromRgb(0x3D8BFD);
constexpr Color TEAL = Color::FromRgb(0x19B8A6);
constexpr Color CORAL = Color::FromRgb(0xF4593F);
constexpr Color GREY = Color::FromRgb(0xB9BFCC);

// Text on dark: white, and mist for what matters less. Text on light: ink, slate, and two for good and bad news.
constexpr Color WHITE{};
constexpr Color MIST = Color::FromRgb(0xAEBDDC);
constexpr Color INK = Color::FromRgb(0x1B2437);
constexpr Color SLATE = Color::FromRgb(0x545E73);
constexpr Color GREEN_INK = Color::FromRgb(0x1B7F36);
constexpr Color CORAL_INK = Color::FromRgb(0xD2351B);

constexpr float CANVAS_WIDTH = 1080;
constexpr float TOP_PANEL_HEIGHT = 168;
constexpr float NEEDS_PANEL_HEIGHT = 132;
constexpr float BOT_PANEL_HEIGHT = 200;
constexpr float SHEET_HEADER_HEIGHT = 128;

// How far a background reaches past the safe area, to lie under a notch or a home bar.
constexpr float BLEED = 400;

// From the side of the screen to its content, and between neighbours.
constexpr float MARGIN = 28;
constexpr float GAP = 20;

constexpr float MIN_FONT_SIZE = 28;
constexpr float MIN_TAP_SIZE = 88;

enum class EButtonColor
{
    Green,
    Blue,
    Amber,
    Coral,
    Violet,
    Teal,
    Grey,
    Navy,
    Dark,
};

// A picture below assets/art, without its ending: Art("icons/coin").
Engine::Sprite Art(const std::string& name);

// A filled rounded rectangle, and the outline of one. A radius of half the height or more makes a pill.
Engine::Sprite Rounded(Color color, float radius);
Engine::Sprite Outline(Color color, float radius);

Engine::Sprite CardSprite();
Engine::Sprite ButtonSprite(EButtonColor color);

// What reads well on a button of that colour.
Color CaptionColor(EButtonColor color);
}
