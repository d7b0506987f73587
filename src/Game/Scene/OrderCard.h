#pragma once

#include "Game/Scene/Pieces.h"
#include "Game/UI/Orders/UiOrderItem.h"

// An order's card and the chips that show details, for every screen that has them.
namespace Game::inline Scene
{
constexpr float ORDER_CARD_HEIGHT = 308;

// For a card that is only ever looked at, and so needs no room for buttons.
constexpr float ORDER_PREVIEW_HEIGHT = 216;

// Lets the pointer through, unless its button's image is made a hit target. About twice as wide as high is best.
UiDetailItem& AddDetailChip(Node& parent, Engine::Vec2 size);

// At least 860 wide. The pointer passes through all but its buttons.
UiOrderItem& AddOrderCard(Node& parent, const Placement& place);
}
