/*
 * Ties a component to the scroll view that it follows, with empty callbacks for changes of size
 * and position that a derived class overrides as needed.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Game::inline UI::inline Common::inline Scroll
{
class UiScrollView;

// Something beside a scroll view that follows its content.
class UiScrollViewPeripheral : public Engine::Component
{
public:
    void Init(UiScrollView& scroll)
    {
        // Set before InitImpl, which may already use the view.
        Scroll = &scroll;
        InitImpl();
    }

    virtual void OnUpdateSizes() {}
    virtual void OnContentPosChanged() {}

protected:
    explicit UiScrollViewPeripheral(Engine::Node& node) : Component(node) {}

    virtual void InitImpl() {}

    UiScrollView* Scroll = nullptr;
};
}
