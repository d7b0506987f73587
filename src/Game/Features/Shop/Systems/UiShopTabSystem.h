#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Shop/ShopEvents.h"
#include "Game/Features/Shop/ShopPurchases.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Shop::inline Systems
{
// What the bindings of the three tabs share. A subclass lists the fields for injection.
template <class TTab, class TService>
class UiShopTabSystem : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
protected:
    void UpdateAllPurchaseReady()
    {
        for (const auto* config : _service->AllConfigs())
            _tab->GetItem(*config).SetPurchaseReady(ShopPurchases::CanPurchase(*_service, *config, *_moneyService));
    }

    // The buttons of a hidden tab wait until it is shown.
    void FollowMoney(bool isMoneyChanged)
    {
        bool isStale = isMoneyChanged && _tab->IsShown();
        for (const ShopTabShownEv& ev : *_tabShownEv)
            isStale |= ev.Id == _tab->Id();
        if (isStale)
            UpdateAllPurchaseReady();
    }

    Vesk::IVeskSignalRead<ShopTabShownEv>* _tabShownEv = nullptr;
    TService* _service = nullptr;
    MoneyService* _moneyService = nullptr;
    TTab* _tab = nullptr;
};

// The binding of a tab whose rows belong to the current area and cost soft money.
template <class TTab, class TService, class TConfig, class TPurchasedEv>
class UiShopAreaTabSystem : public UiShopTabSystem<TTab, TService>
{
public:
    void Run() override
    {
        if (!_areaChangedEv->IsEmpty())
            return ResetAll();

        for (const TPurchasedEv& ev : *_purchasedEv)
            UpdateLvl(GetPurchased(ev));
        this->FollowMoney(!_msChangedEv->IsEmpty());
    }

protected:
    virtual const TConfig& GetPurchased(const TPurchasedEv& ev) const = 0;
    virtual void UpdateLvl(const TConfig& config) = 0;

    void ResetAll()
    {
        this->_tab->RemoveItems();
        for (const TConfig* config : this->_service->AllConfigs())
        {
            this->_tab->AddItem(*config);
            UpdateLvl(*config);
        }

        // New buttons are enabled, and the tab may be in view already.
        this->UpdateAllPurchaseReady();
    }

    Vesk::IVeskSignalRead<TPurchasedEv>* _purchasedEv = nullptr;
    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    AreaService* _areaService = nullptr;
};
}
