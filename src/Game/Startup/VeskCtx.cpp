/*
 * Builds the game's features when the context is constructed and keeps them in the group table.
 * FeaturesGroups, the override in the header, then gives the framework read access to that table.
 * A feature takes part only if its type is in the list below, which also needs its header included
 * here.
 */
#include "Game/Startup/VeskCtx.h"

#include "Game/Features/Ads/FeatureAds.h"
#include "Game/Features/Analytics/FeatureAnalytics.h"
#include "Game/Features/Area/FeatureArea.h"
#include "Game/Features/BotPanel/FeatureBotPanel.h"
#include "Game/Features/FastOffers/FeatureFastOffers.h"
#include "Game/Features/GameStats/FeatureGameStats.h"
#include "Game/Features/Needs/FeatureNeeds.h"
#include "Game/Features/Orders/FeatureOrders.h"
#include "Game/Features/Rewards/FeatureRewards.h"
#include "Game/Features/Screens/FeatureScreens.h"
#include "Game/Features/Shop/FeatureShop.h"
#include "Game/Features/Stands/FeatureStands.h"
#include "Game/Features/Storage/FeatureStorage.h"
#include "Game/Features/Techs/FeatureTechs.h"
#include "Game/Features/TopPanel/FeatureTopPanel.h"
#include "Game/Features/Upgrades/FeatureUpgrades.h"
#include "Game/Features/Van/FeatureVan.h"
#include "Game/Features/Washing/FeatureWashing.h"

namespace Game::inline Contexts
{
// Where no signal or annotation says otherwise, systems run in the order of their features here.
VeskCtx::VeskCtx()
{
    // The enumerator serves as the index, so Main, being 0, fills slot 0. Moving a type within the
    // list can change behaviour: FeatureArea comes first and FeatureAnalytics last, so by default
    // the analytics systems run after those of the other features.
    _featuresGroups[static_cast<int>(EFeaturesGroupId::Main)] =
        Vesk::MakeFeatures<FeatureArea, FeatureNeeds, FeatureOrders, FeatureStorage, FeatureVan, FeatureShop,
                           FeatureStands, FeatureUpgrades, FeatureTechs, FeatureWashing, FeatureFastOffers,
                           FeatureRewards, FeatureTopPanel, FeatureBotPanel, FeatureScreens, FeatureGameStats,
                           FeatureAds, FeatureAnalytics>();
}
}
