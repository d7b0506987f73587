#pragma once

#include "Game/Contexts/ICtxForUi.h"
#include "Game/Helpers/MiscExtensions.h"
#include "Game/Models/OrderedMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Game::inline UI::inline Orders
{
// The widgets of a list by what they show. A removed one is hidden and kept for the next addition.
template <typename Key, typename Item>
class ItemsPool
{
public:
    ItemsPool(Engine::Template<Item> prefItem, Engine::Node& parent) : _prefItem(std::move(prefItem)), _parent(parent)
    {
    }

    void Init(ICtxForUi& ctx) { _ctx = &ctx; }

    bool Contains(Key key) const { return _keyToItem.Contains(key); }

    // Throws std::out_of_range for a key without a widget, and so does Remove.
    Item& Get(Key key) const { return *_keyToItem.At(key); }

    // The widget goes to the end of the list. Throws std::invalid_argument for a key that has one.
    Item& Add(Key key)
    {
        Item*& item = _keyToItem.Add(key, nullptr);
        item = _freeItems.empty() ? &Create() : MiscExtensions::PopLast(_freeItems);
        item->GetNode().SetActive(true);
        item->GetNode().SetAsLastSibling();
        return *item;
    }

    void Remove(Key key)
    {
        Free(Get(key));
        _keyToItem.Remove(key);
    }

    void Clear()
    {
        for (const auto& [key, item] : _keyToItem)
            Free(*item);
        _keyToItem.Clear();
    }

private:
    Item& Create()
    {
        Item& item = _prefItem(_parent);
        item.Init(*_ctx);
        return item;
    }

    void Free(Item& item)
    {
        item.GetNode().SetActive(false);
        _freeItems.push_back(&item);
    }

    Engine::Template<Item> _prefItem;
    Engine::Node& _parent;
    ICtxForUi* _ctx = nullptr;
    std::vector<Item*> _freeItems;
    OrderedMap<Key, Item*> _keyToItem;
};
}
