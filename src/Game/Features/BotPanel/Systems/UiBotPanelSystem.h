#pragma once

#include "Game/Features/Screens/ScreensCommands.h"
#include "Game/Features/Screens/ScreensEvents.h"
#include "Game/Features/Screens/ScreensService.h"
#include "Game/UI/BotPanel/UiBotPanelToggle.h"
#include "veskframework/Systems/VeskSystem.h"

#include <vector>

namespace Game::inline Features::inline BotPanel::inline Systems
{
// Opens and closes the main screens with the bottom panel's toggles, and gives each toggle the look of its screen.
class UiBotPanelSystem : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    // A toggle and the screen that it stands for.
    struct Binding
    {
        UiBotPanelToggle* Toggle;
        std::type_index ScreenType;
        bool IsUnlocked;
    };

    void HandleTap(const UiBotPanelToggle* toggle);
    void TryUpdateToggle(std::type_index screenType);
    UiBotPanelToggle::EState GetState(const Binding& binding) const;

    Vesk::IVeskSignalRead<BotPanelToggleTapCmd>* _toggleTapCmd = nullptr;
    Vesk::IVeskSignalRead<ScreenShownEv>* _screenShownEv = nullptr;
    Vesk::IVeskSignalRead<ScreenHiddenEv>* _screenHiddenEv = nullptr;
    Vesk::IVeskNfSignalWrite<ScreenShowCmd>* _screenShowCmd = nullptr;
    Vesk::IVeskNfSignalWrite<ScreenHideCmd>* _screenHideCmd = nullptr;
    ScreensService* _screensService = nullptr;
    VESK_INJECT(UiBotPanelSystem, _toggleTapCmd, _screenShownEv, _screenHiddenEv, _screenShowCmd, _screenHideCmd,
                _screensService);

    std::vector<Binding> _bindings;
};
}
