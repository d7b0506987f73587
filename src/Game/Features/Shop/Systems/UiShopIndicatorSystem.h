/*
 * Asks ShopPurchases whether a tab has something affordable, and keeps the last drawn answer in
 * one flag per tab. Those flags let Indicate skip needless UI calls, and the toggle is marked
 * while at least one of them is set. Init must come before Run, since both UI pointers start out
 * null.
 */
#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Shop/ShopEvents.h"
#include "Game/Features/Shop/ShopPurchases.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Upgrades/UpgradesService.h"
#include "Game/UI/BotPanel/UiBotPanelToggle.h"
#include "Game/UI/Shop/UiShopScreen.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Shop::inline Systems
{
// Marks a tab, and the shop's toggle, while something in the tab can be bought.
class UiShopIndicatorSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    // False when each stand is at its maximum level or costs more than the Ms in hand, and also
    // when there are no stands at all.
    bool ShouldIndicateStands() const { return ShopPurchases::CanPurchaseAny(*_standsService, *_moneyService); }
    bool ShouldIndicateUpgrades() const { return ShopPurchases::CanPurchaseAny(*_upgradesService, *_moneyService); }
    // Here the overload for TechsService is chosen, which compares Mh with Mh. Stands and upgrades
    // take the generic one, which compares Ms.
    bool ShouldIndicateTechs() const { return ShopPurchases::CanPurchaseAny(*_techsService, *_moneyService); }

    void UpdateTechs();
    // The flag must be the field that belongs to the id, because the toggle's mark is computed
    // from the fields and not from the arguments.
    void Indicate(EShopTabId id, bool& flag, bool isOn);

    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalRead<MhChangedEv>* _mhChangedEv = nullptr;
    Vesk::IVeskSignalRead<ShopTabShownEv>* _shopTabShownEv = nullptr;
    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    MoneyService* _moneyService = nullptr;
    StandsService* _standsService = nullptr;
    UpgradesService* _upgradesService = nullptr;
    TechsService* _techsService = nullptr;
    VESK_INJECT(UiShopIndicatorSystem, _msChangedEv, _mhChangedEv, _shopTabShownEv, _areaChangedEv, _moneyService,
                _standsService, _upgradesService, _techsService);

    UiBotPanelToggle* _toggle = nullptr;
    UiShopScreen* _screen = nullptr;
    // The flags start as false, so a first answer of false draws nothing.
    bool _isStandsIndicating = false;
    bool _isUpgradesIndicating = false;
    bool _isTechsIndicating = false;

    // A player who has seen the techs may be saving up, so their mark stays off until none is affordable.
    bool _isTechsReleasing = false;
};
}
