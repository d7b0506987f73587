/*
 * Keeps a scrolling list of rows and a map from each configuration's address to its row. InitTab
 * stores the context that AddItem hands to new rows, so it has to run before the first AddItem.
 * Adding or clearing rows ends in AlignItems, which lays out the rows and then refreshes the
 * scroll's sizes.
 */
#pragma once

#include "Game/Models/OrderedMap.h"
#include "Game/UI/Common/Layouts/UiVerticalAligner.h"
#include "Game/UI/Common/Scroll/UiScrollView.h"
#include "Game/UI/Shop/UiShopTabBase.h"
#include "engine/scene/Template.h"

namespace Game::inline UI::inline Shop
{
// A tab that is a scrolling list with a row for each configuration.
template <EShopTabId ID, class TConfig, class TItem>
class UiShopListTab : public UiShopTabBase
{
public:
    struct Refs
    {
        UiShopTabBase::Refs Base;
        Engine::Template<TItem> PrefItem;
        UiScrollView& Scroll;
        UiVerticalAligner& Aligner;
    };

    UiShopListTab(Engine::Node& node, Refs refs) : UiShopTabBase(node, refs.Base), _refs(std::move(refs)) {}

    EShopTabId Id() const override { return ID; }

    // Throws std::out_of_range for a configuration without a row.
    TItem& GetItem(const TConfig& config) const { return *_configToItem.At(&config); }

    void AddItem(const TConfig& config)
    {
        TItem& item = _refs.PrefItem(_refs.Aligner.GetNode());
        item.Init(*_ctx, config);
        // The key is the address, so the configuration must outlive the row, and a lookup needs
        // the same object, not an equal copy.
        _configToItem.Add(&config, &item);
        AlignItems();
    }

    void RemoveItems()
    {
        for (const auto& [config, item] : _configToItem)
            item->GetNode().Destroy();
        _configToItem.Clear();
        AlignItems();
    }

    void AlignItems()
    {
        _refs.Aligner.Align();
        _refs.Scroll.UpdateSizes();
    }

protected:
    void InitTab(ICtxForUi& ctx) override
    {
        _ctx = &ctx;
        _refs.Aligner.Align();
        _refs.Scroll.Init(ctx.ScreenHelper(), false);
    }

private:
    void OnPreShow() override {}
    void OnPreHide() override {}

    Refs _refs;
    // Null until InitTab; AddItem dereferences it.
    ICtxForUi* _ctx = nullptr;
    OrderedMap<const TConfig*, TItem*> _configToItem;
};
}
