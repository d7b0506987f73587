/*
 * Stands between the shop screen and whatever reacts to its tabs. Init fetches the screen and must
 * come before Run, which uses it without a null check. Run turns tab commands and screen events
 * into tab events, and a switch is announced only while the screen is up.
 */
#pragma once

#include "Game/Features/Screens/ScreensEvents.h"
#include "Game/Features/Shop/ShopCommands.h"
#include "Game/Features/Shop/ShopEvents.h"
#include "Game/UI/Shop/UiShopScreen.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Shop::inline Systems
{
// Switches the shop's tabs, and announces the one that comes into view.
class ShopSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    Vesk::IVeskSignalRead<ShopTabSwitchCmd>* _tabShowCmd = nullptr;
    Vesk::IVeskSignalRead<ScreenShownEv>* _screenShownEv = nullptr;
    Vesk::IVeskSignalWrite<ShopTabShownEv>* _tabShownEv = nullptr;
    VESK_INJECT(ShopSystem, _tabShowCmd, _screenShownEv, _tabShownEv);

    UiShopScreen* _screen = nullptr;
};
}
