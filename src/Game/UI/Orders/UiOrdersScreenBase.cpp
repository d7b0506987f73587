#include "Game/UI/Orders/UiOrdersScreenBase.h"

namespace Game::inline UI::inline Orders
{
UiOrdersScreenBase::UiOrdersScreenBase(Engine::Node& node, Refs refs)
    : UiScreenBase(node, std::move(refs.Base)), _scroll(refs.Scroll), _aligner(refs.Aligner),
      _items(std::move(refs.PrefItem), refs.Aligner.GetNode())
{
}

void UiOrdersScreenBase::InitScreen(ICtxForUi& ctx)
{
    _items.Init(ctx);
    _scroll.Init(ctx.ScreenHelper(), true);
}

UiOrderItem& UiOrdersScreenBase::AddItem(int orderId)
{
    UiOrderItem& item = _items.Add(orderId);
    item.Set(orderId);
    AlignItems();
    return item;
}

void UiOrdersScreenBase::TryRemoveItem(int orderId)
{
    if (!_items.Contains(orderId))
        return;

    Engine::Node& card = GetItem(orderId).GetNode();
    const Engine::Rect viewport = _scroll.GetNode().WorldBounds();
    const Engine::Vec2 cardPos = card.WorldPosition();
    const Engine::Vec2 oldSize = _scroll.ContentSize();
    _items.Remove(orderId);
    _aligner.Align();

    // The cards in sight stay where they are when one above them goes.
    const bool wasAbove = cardPos.y > viewport.Max().y;
    _scroll.UpdateSizes(wasAbove ? _scroll.ContentSize() - oldSize : Engine::Vec2{});

    // In the next frame the order's reward flies from the hidden card, however the list has moved.
    card.SetWorldPosition(viewport.Clamp(cardPos));
}

void UiOrdersScreenBase::RemoveItems()
{
    _items.Clear();
    AlignItems();
}

void UiOrdersScreenBase::AlignItems()
{
    _aligner.Align();
    _scroll.UpdateSizes();
}
}
