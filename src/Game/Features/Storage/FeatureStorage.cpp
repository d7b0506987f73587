/*
 * Registers the systems that fill the storage screen's rows, drive its van block and set the
 * marker on its toggle.
 */
#include "Game/Features/Storage/FeatureStorage.h"

#include "Game/Features/Storage/Systems/UiStorageIndicatorSystem.h"
#include "Game/Features/Storage/Systems/UiStorageSystem.h"
#include "Game/Features/Storage/Systems/UiStorageVanSystem.h"

namespace Game::inline Features::inline Storage
{
FeatureStorage::FeatureStorage()
{
    AddSystems<UiStorageSystem, UiStorageVanSystem, UiStorageIndicatorSystem>();
}
}
