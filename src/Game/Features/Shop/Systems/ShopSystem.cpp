/*
 * Starts on the stands tab, then reports the current tab whenever the shop screen is shown and
 * carries out tab switches.
 */
#include "Game/Features/Shop/Systems/ShopSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline Shop::inline Systems
{
void ShopSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _screen = &ICtxForSystems::From(initData).Ui().GetScreen<UiShopScreen>();
    _screen->ShowTab(EShopTabId::Stands);
}

void ShopSystem::Run()
{
    for (const ScreenShownEv& ev : *_screenShownEv)
    {
        if (ev.Is<UiShopScreen>() && _screen->CurrTabId())
            _tabShownEv->Add().Set(*_screen->CurrTabId());
    }

    if (_tabShowCmd->IsEmpty())
        return;

    const EShopTabId id = _tabShowCmd->GetAny().Id;
    _screen->ShowTab(id);
    // A switch made while the shop is closed announces nothing here; the loop above reports the
    // tab once the screen is shown.
    if (_screen->IsShown())
        _tabShownEv->Add().Set(id);
}
}
