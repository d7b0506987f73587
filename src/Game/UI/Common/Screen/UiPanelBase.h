#pragma once

#include "Game/Contexts/ICtxForUi.h"
#include "Game/UI/Common/Screen/UiCanvasShowerAnimated.h"
#include "engine/scene/Component.h"

namespace Game::inline UI::inline Common::inline Screen
{
// A view that stays around the screens, and slides or switches in and out on request.
class UiPanelBase : public Engine::Component
{
public:
    struct Refs
    {
        UiCanvasShowerAnimated::Refs Shower;
    };

    UiPanelBase(Engine::Node& node, Refs refs) : Component(node), _shower(std::move(refs.Shower)) {}

    bool IsShown() const { return _isShown; }

    void Init(ICtxForUi& ctx);
    void Show(bool isAnim);
    void Hide(bool isAnim);

protected:
    virtual void InitPanel(ICtxForUi& ctx) = 0;

    // Each runs before the canvases are switched.
    virtual void OnPreShow() = 0;
    virtual void OnPreHide() = 0;

private:
    void SetShown(bool isOn, bool isAnim);

    UiCanvasShowerAnimated _shower;
    bool _isShown = false;
};
}
