#pragma once

#include "Game/UI/Shop/UiBonusItems.h"
#include "Game/UI/Shop/UiShopListTab.h"
#include "Game/UI/Shop/UiStandItem.h"

namespace Game::inline UI::inline Shop
{
// The current area's stands.
class UiShopStandsTab final : public UiShopListTab<EShopTabId::Stands, ConfigStand, UiStandItem>
{
public:
    using UiShopListTab::UiShopListTab;
};

// The current area's upgrades.
class UiShopUpgradesTab final : public UiShopListTab<EShopTabId::Upgrades, ConfigUpgrade, UiUpgradeItem>
{
public:
    using UiShopListTab::UiShopListTab;
};

// Every tech. The rows are the same for the whole game, so the tab makes them itself.
class UiShopTechsTab final : public UiShopListTab<EShopTabId::Techs, ConfigTech, UiTechItem>
{
public:
    using UiShopListTab::UiShopListTab;

private:
    using UiShopListTab::AddItem;
    using UiShopListTab::RemoveItems;

    void InitTab(ICtxForUi& ctx) override;
};
}
