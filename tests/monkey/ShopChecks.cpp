/*
 * Checks that an open shop shows exactly one tab and a closed one none, then compares each row of
 * the shown tab with its service. CheckTab is shared by stands, upgrades and techs; the CostOf
 * overloads hide that techs are priced in the other money.
 */
#include "monkey/Checks.h"

#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Techs/TechsService.h"
#include "Game/Features/Upgrades/UpgradesService.h"
#include "Game/Helpers/LocalizationHelper.h"
#include "Game/Helpers/StrNumbExtension.h"
#include "Game/UI/Shop/UiShopScreen.h"
#include "monkey/Shown.h"

namespace Testing
{
using namespace Game;

namespace
{
float CostOf(const auto& service, const auto& config)
{
    return service.GetNextLvlCostMs(config);
}

// Chosen over the generic overload for techs, since a plain function wins over a template that
// fits equally well. The price stays an int, like the Mh it is compared with.
int CostOf(const TechsService& techs, const ConfigTech& tech)
{
    return techs.GetNextLvlCostMh(tech);
}

template <typename Service>
void CheckTab(const GameHarness& game, const auto& tab, auto money)
{
    // The rows of a hidden tab are not seen, and Shown would throw on them.
    if (!tab.IsShown())
        return;

    const auto& service = game.Service<Service>();
    const std::string lvlShort = LocalizationHelper::GetLvlShort(game.Facilities().Localization);
    for (const auto* config : service.AllConfigs())
    {
        const Shown row(tab.GetItem(*config));
        const int lvl = service.GetLvl(*config);
        // Just a stand can be unbuilt. At level 0 a stand must show "NotBuilt" and no level is
        // looked for, while an upgrade at level 0 must still read its level as 0.
        if (!row.ExpectPart("NotBuilt", std::is_same_v<Service, StandsService> && lvl == 0))
            row.ExpectTexts({lvlShort + ' ' + std::to_string(lvl)});

        const bool isForSale = !row.ExpectPart("Max", service.IsMaxLvl(*config));
        // Testing isForSale first keeps CostOf from being asked for the next level of something
        // already at its top.
        if (row.ExpectButton("Purchase", isForSale, isForSale && CostOf(service, *config) <= money))
            row["Purchase"].ExpectTexts({StrNumbExtension::StrNumbStd(CostOf(service, *config))});
    }
}
}

void CheckShop(const GameHarness& game)
{
    const auto& shop = game.Screen<UiShopScreen>();
    const int shownCount = shop.Stands().IsShown() + shop.Upgrades().IsShown() + shop.Techs().IsShown();
    Expect(shownCount == (shop.IsShown() ? 1 : 0), "the shop shows the wrong number of tabs");
    CheckTab<StandsService>(game, shop.Stands(), game.Model().Ms);
    CheckTab<UpgradesService>(game, shop.Upgrades(), game.Model().Ms);
    CheckTab<TechsService>(game, shop.Techs(), game.Model().Mh);
}
}
