#pragma once

#include "Game/Configs/ConfigIconId.h"
#include "Game/Contexts/ICtxForUi.h"
#include "Game/Features/Icons/IconsCommands.h"
#include "Game/UI/Common/Buttons/UiButton.h"
#include "Game/UI/Common/Icons/UiIconAnim.h"
#include "veskframework/Pools/VeskSignalPool.h"

namespace Game::inline UI::inline Common::inline Icons
{
enum class EIconState
{
    Hidden,
    Showing,
    Hiding,
};

// A button at the edge of the screen whose tap writes an IconTapCmd.
class UiIcon : public Engine::Component
{
public:
    struct Refs
    {
        UiButton& Button;
        // The node that the stack moves.
        Engine::Node& MainRt;
        UiIconAnim::Refs Anim;
    };

    UiIcon(Engine::Node& node, Refs refs) : Component(node), _refs(refs), _anim(refs.Anim) {}

    // Null before Init.
    const ConfigIconId* IconId() const { return _iconId; }
    EIconState State() const { return _state; }
    Engine::Node& MainRt() const { return _refs.MainRt; }

    virtual void Init(ICtxForUi& ctx, const ConfigIconId& iconId);
    virtual void Free();
    virtual void Show();

    // The id that its taps report from now on.
    void Set(std::string id);

    void StartHiding();
    void HideImmediately();
    void Shake();

private:
    Refs _refs;
    UiIconAnim _anim;
    Vesk::IVeskSignalWrite<IconTapCmd>* _tapCmd = nullptr;
    const ConfigIconId* _iconId = nullptr;
    EIconState _state = EIconState::Hidden;
    Engine::Subscription _pointerDown;
    Engine::Subscription _pointerUp;
};
}
