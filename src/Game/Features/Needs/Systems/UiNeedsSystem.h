/*
 * Shows the needs in two places: a panel with all of them and a screen with one. Events lead to
 * UpdateItem or to a full fill, and a shown screen is then refreshed piece by piece. Init must
 * fetch the panel and screen before Run.
 */
#pragma once

#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Needs/NeedsService.h"
#include "Game/Features/Screens/ScreensEvents.h"
#include "Game/UI/Needs/UiNeedScreen.h"
#include "Game/UI/Needs/UiNeedsPanel.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Needs::inline Systems
{
// Keeps the needs panel up to date, and the need screen while it is shown.
class UiNeedsSystem : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    const Need& CurrNeed() const { return _needsService->Get(_currNeed); }
    UiNeedScreen::EState GetScreenState() const;

    void UpdateItem(ENeed need);
    // For a screen that has just opened; it also picks the current need.
    void FillScreen(ENeed need);
    void UpdateShownScreen();
    void UpdateScreenState();
    void UpdateScreenOptionsReady();
    void UpdateScreenTimer();
    void UpdateScreenBuff();

    Vesk::IVeskSignalRead<NeedChangedEv>* _needChangedEv = nullptr;
    Vesk::IVeskSignalRead<NeedOptionsChangedEv>* _optionsChangedEv = nullptr;
    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalRead<ScreenShownEv>* _screenShownEv = nullptr;
    NeedsService* _needsService = nullptr;
    MoneyService* _moneyService = nullptr;
    VESK_INJECT(UiNeedsSystem, _needChangedEv, _optionsChangedEv, _msChangedEv, _screenShownEv, _needsService,
                _moneyService);

    UiNeedsPanel* _panel = nullptr;
    UiNeedScreen* _screen = nullptr;
    // Means nothing until a need screen has been shown.
    ENeed _currNeed{};
    // The last state sent to the screen, kept to notice a change that no event reports.
    UiNeedScreen::EState _screenState{};
};
}
