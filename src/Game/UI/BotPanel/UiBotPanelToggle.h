#pragma once

#include "Game/Contexts/ICtxForUi.h"
#include "Game/Features/BotPanel/BotPanelCommands.h"
#include "Game/UI/Common/Buttons/UiButton.h"
#include "Game/UI/Common/Indicator/UiIndicator.h"
#include "veskframework/Pools/VeskSignalPool.h"

namespace Game::inline UI::inline BotPanel
{
// Opens and closes one of the main screens, and carries that screen's attention marker.
class UiBotPanelToggle : public Engine::Component
{
public:
    enum class EState
    {
        Idle,
        // Its screen is shown, so a tap closes it.
        Close,
        Locked,
    };

    struct Refs
    {
        Engine::Node& IdleGO;
        Engine::Node& CloseGO;
        Engine::Node& LockedGO;
        UiButton& Btn;
        UiIndicator& Indicator;
    };

    UiBotPanelToggle(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

    void Init(ICtxForUi& ctx);
    void Set(EState state);

    // The marker is drawn only while the panel is shown.
    void SetIndicator(bool isOn) { _refs.Indicator.Set(isOn); }
    void OnShow() { _refs.Indicator.OnShow(); }
    void OnHide() { _refs.Indicator.OnHide(); }

private:
    Refs _refs;
    Vesk::IVeskSignalWrite<BotPanelToggleTapCmd>* _tapCmd = nullptr;
};
}
