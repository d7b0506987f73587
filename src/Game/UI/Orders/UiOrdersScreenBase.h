#pragma once

#include "Game/UI/Common/Layouts/UiVerticalAligner.h"
#include "Game/UI/Common/Screen/UiScreenBase.h"
#include "Game/UI/Common/Scroll/UiScrollView.h"
#include "Game/UI/Orders/ItemsPool.h"
#include "Game/UI/Orders/UiOrderItem.h"

namespace Game::inline UI::inline Orders
{
// A screen that lists order cards.
class UiOrdersScreenBase : public UiScreenBase
{
public:
    struct Refs
    {
        UiScreenBase::Refs Base;
        Engine::Template<UiOrderItem> PrefItem;
        // Its node is the list's viewport.
        UiScrollView& Scroll;
        UiVerticalAligner& Aligner;
    };

    // Throws std::invalid_argument for an order that has a card.
    UiOrderItem& AddItem(int orderId);
    void TryRemoveItem(int orderId);
    void RemoveItems();

    // Throws std::out_of_range for an order without a card.
    UiOrderItem& GetItem(int orderId) const { return _items.Get(orderId); }

    void AlignItems();

protected:
    UiOrdersScreenBase(Engine::Node& node, Refs refs);

    void InitScreen(ICtxForUi& ctx) override;

    // A lost bonus can leave more in use than there is.
    static int FreeCount(int countUsed, int countMax) { return std::max(0, countMax - countUsed); }

private:
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}

    UiScrollView& _scroll;
    UiVerticalAligner& _aligner;
    ItemsPool<int, UiOrderItem> _items;
};
}
