#pragma once

#include "Game/Scene/Pieces.h"
#include "Game/UI/Orders/UiOrdersVan.h"
#include "Game/UI/Storage/UiStorageVan.h"

// The van blocks of the repairs and of the storage. Their height never changes, so no list moves when they fill.
namespace Game::inline Scene
{
constexpr float VAN_BLOCK_HEIGHT = 236;

UiOrdersVan& AddOrdersVan(Node& parent);
UiStorageVan& AddStorageVan(Node& parent);
}
