/*
 * Runs the storage screen: taps on the mode buttons, the rows and the close button become
 * commands. InitScreen must come before AddItem, which needs the stored context. Rows are found by
 * the address of their detail id.
 */
#include "Game/UI/Storage/UiStorageScreen.h"

#include "veskframework/Pools/VeskPoolsContext.h"

namespace Game::inline UI::inline Storage
{
void UiStorageScreen::InitScreen(ICtxForUi& ctx)
{
    _ctx = &ctx;
    ctx.VeskPools().Get(_modeSwitchCmd);
    ctx.VeskPools().Get(_cargoAddCmd);
    ctx.VeskPools().Get(_screenHideCmd);
    _refs.Scroll.Init(ctx.ScreenHelper(), false);

    BindMode(_refs.ModeX1Btn, EVanCargoAddMode::X1);
    BindMode(_refs.ModeX5Btn, EVanCargoAddMode::X5);
    BindMode(_refs.ModeMaxBtn, EVanCargoAddMode::Max);
    _refs.CloseBtn.UpdateOnClick([this] { _screenHideCmd->AddNf().Set<UiStorageScreen>(); });
    _refs.StorageVan.Init(ctx);
}

void UiStorageScreen::BindMode(UiButton& btn, EVanCargoAddMode mode)
{
    btn.UpdateOnClick([this, mode] { _modeSwitchCmd->Add().Set(mode); });
}

void UiStorageScreen::SetMode(EVanCargoAddMode mode)
{
    _mode = mode;
    _refs.ModeX1Btn.SetEnabled(mode != EVanCargoAddMode::X1);
    _refs.ModeX5Btn.SetEnabled(mode != EVanCargoAddMode::X5);
    _refs.ModeMaxBtn.SetEnabled(mode != EVanCargoAddMode::Max);
}

UiStorageItem& UiStorageScreen::AddItem(const ConfigDetailId& id)
{
    // Adding the key first makes a repeated kind throw before a row is created.
    UiStorageItem*& item = _idToItem.Add(&id, nullptr);
    item = &_refs.PrefItem(_refs.Aligner.GetNode());
    // The mode is read at the tap, so rows follow later SetMode calls. The id is captured by
    // reference and must outlive the row.
    item->Init(*_ctx, id, [this, &id] { _cargoAddCmd->Add().Set(id, _mode); });
    AlignItems();
    return *item;
}

void UiStorageScreen::RemoveItems()
{
    for (const auto& [id, item] : _idToItem)
        item->GetNode().Destroy();
    _idToItem.Clear();
    AlignItems();
}

void UiStorageScreen::AlignItems()
{
    // Moved to the end before aligning, so that the van block stays below newly added rows.
    _refs.StorageVan.GetNode().SetAsLastSibling();
    _refs.Aligner.Align();
    _refs.Scroll.UpdateSizes();
    _refs.Scroll.SetPos({});
}
}
