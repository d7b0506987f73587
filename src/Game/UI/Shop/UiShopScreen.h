#pragma once

#include "Game/Features/Shop/ShopCommands.h"
#include "Game/UI/Common/Indicator/UiIndicator.h"
#include "Game/UI/Common/Screen/UiScreenBase.h"
#include "Game/UI/Shop/UiShopTabs.h"

namespace Game::inline UI::inline Shop
{
// The shop: three tabs, of which one is current. An id that is no tab throws std::invalid_argument.
class UiShopScreen : public UiScreenBase
{
public:
    struct Refs
    {
        UiScreenBase::Refs Base;
        UiButtonExt& StandsTabBtn;
        UiIndicator& StandsIndicator;
        UiButtonExt& UpgradesTabBtn;
        UiIndicator& UpgradesIndicator;
        UiButtonExt& TechsTabBtn;
        UiIndicator& TechsIndicator;
        UiShopStandsTab& StandsTab;
        UiShopUpgradesTab& UpgradesTab;
        UiShopTechsTab& TechsTab;
    };

    UiShopScreen(Engine::Node& node, Refs refs) : UiScreenBase(node, refs.Base), _refs(std::move(refs)) {}

    UiShopStandsTab& Stands() const { return _refs.StandsTab; }
    UiShopUpgradesTab& Upgrades() const { return _refs.UpgradesTab; }
    UiShopTechsTab& Techs() const { return _refs.TechsTab; }
    UiShopTabBase& IdToTab(EShopTabId id) const { return GetPage(id).Tab; }

    // Empty until the first ShowTab.
    std::optional<EShopTabId> CurrTabId() const;

    // While the screen is hidden this only makes the tab current.
    void ShowTab(EShopTabId id);
    void SetIndicator(EShopTabId id, bool isOn) { GetPage(id).Indicator.Set(isOn); }

private:
    // A tab with its button and its marker.
    struct Page
    {
        UiShopTabBase& Tab;
        UiButtonExt& Btn;
        UiIndicator& Indicator;
    };

    void InitScreen(ICtxForUi& ctx) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;

    Page GetPage(EShopTabId id) const;

    Refs _refs;
    Vesk::IVeskSignalWrite<ShopTabSwitchCmd>* _switchCmd = nullptr;
    UiShopTabBase* _currTab = nullptr;
};
}
