#pragma once

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/Screens/ScreensCommands.h"
#include "Game/Features/Screens/ScreensEvents.h"
#include "Game/Features/Screens/ScreensService.h"
#include "Game/UI/Common/Screen/UiScreenBase.h"
#include "veskframework/Systems/VeskSystem.h"

#include <map>

namespace Game::inline Features::inline Screens::inline Systems
{
// Resolves all the show and hide commands of a frame at once. It shows at most one screen and drops the rest.
class ScreensSystem : public Vesk::IVeskResumeSystem, public Vesk::IVeskRunSystem, public Vesk::IVeskPauseSystem
{
public:
    void Resume(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;
    void Pause() override;

private:
    void HandleHideCmds();
    void DropShowCmds(std::type_index screenType);

    std::optional<ScreenShowCmd> ChooseShowCmd();
    std::optional<std::type_index> ChooseScreenType();
    bool CanShow(const ScreenShowCmd& cmd) const;
    bool CanMakeRoomFor(std::type_index screenType) const;
    int GetOrder(std::type_index screenType) const;

    void Show(const ScreenShowCmd& cmd);
    void MakeRoomFor(std::type_index screenType);
    void HideWithChildren(UiScreenBase& screen);
    UiScreenBase* FindLowestChild(const UiScreenBase& screen) const;
    void Hide(UiScreenBase& screen);

    Vesk::IVeskNfSignalRead<ScreenShowCmd>* _showCmd = nullptr;
    Vesk::IVeskNfSignalRead<ScreenHideCmd>* _hideCmd = nullptr;
    Vesk::IVeskSignalWrite<ScreenShownEv>* _shownEv = nullptr;
    Vesk::IVeskSignalWrite<ScreenHiddenEv>* _hiddenEv = nullptr;
    ScreensService* _screensService = nullptr;
    VESK_INJECT(ScreensSystem, _showCmd, _hideCmd, _shownEv, _hiddenEv, _screensService);

    UiCtx* _ui = nullptr;
    // Bottom first.
    std::vector<UiScreenBase*> _shownStack;
    std::map<std::type_index, UiScreenBase*> _shownTypeToScreen;
    // Of two screens that are asked for in one frame, the one with the lower order is shown.
    const std::map<std::type_index, int> _screensOrders{};
};
}
