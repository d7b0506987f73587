#pragma once

#include "Game/Contexts/ICtxForUi.h"
#include "Game/Features/Shop/EShopTabId.h"
#include "Game/UI/Common/Screen/UiCanvasShower.h"
#include "engine/scene/Component.h"

namespace Game::inline UI::inline Shop
{
// A page of the shop, which the shop screen shows and hides.
class UiShopTabBase : public Engine::Component
{
public:
    struct Refs
    {
        UiCanvasShower::Refs Shower;
    };

    UiShopTabBase(Engine::Node& node, Refs refs) : Component(node), _shower(std::move(refs.Shower)) {}

    virtual EShopTabId Id() const = 0;
    bool IsShown() const { return _isShown; }

    void Init(ICtxForUi& ctx);
    void Show();
    void Hide();

protected:
    virtual void InitTab(ICtxForUi& ctx) = 0;

    // Each runs before the canvases are switched.
    virtual void OnPreShow() = 0;
    virtual void OnPreHide() = 0;

private:
    UiCanvasShower _shower;
    bool _isShown = false;
};
}
