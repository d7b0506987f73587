/*
 * Declares a system that stands between the area and money services and one screen. Data flows one
 * way, from the services into the screen's setters, and the one request sent back is the command
 * to hide the screen.
 */
#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Screens/ScreensEvents.h"
#include "Game/UI/Area/UiAreaScreen.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Area::inline Systems
{
// Keeps the area screen up to date, and closes it after a relocation.
class UiAreaSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateArea() { _screen->SetArea(_areaService->Area()); }
    void UpdateProgress() { _screen->SetProgress(_areaService->Progress()); }
    // Passes two separate conditions, complete stands and enough soft money for the move, so the
    // screen can tell them apart.
    void UpdateRelocateReady();

    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    Vesk::IVeskSignalRead<AreaProgressChangedEv>* _areaProgressChangedEv = nullptr;
    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalRead<ScreenShownEv>* _screenShownEv = nullptr;
    Vesk::IVeskNfSignalWrite<ScreenHideCmd>* _screenHideCmd = nullptr;
    AreaService* _areaService = nullptr;
    MoneyService* _moneyService = nullptr;
    VESK_INJECT(UiAreaSystem, _areaChangedEv, _areaProgressChangedEv, _msChangedEv, _screenShownEv, _screenHideCmd,
                _areaService, _moneyService);

    // Found in Init rather than injected. The update methods use it unchecked, so Init must run
    // before them.
    UiAreaScreen* _screen = nullptr;
};
}
