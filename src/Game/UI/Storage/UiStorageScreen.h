#pragma once

#include "Game/Features/Screens/ScreensCommands.h"
#include "Game/Features/Storage/StorageCommands.h"
#include "Game/UI/Common/Layouts/UiVerticalAligner.h"
#include "Game/UI/Common/Screen/UiScreenBase.h"
#include "Game/UI/Common/Scroll/UiScrollView.h"
#include "Game/UI/Storage/UiStorageItem.h"
#include "Game/UI/Storage/UiStorageVan.h"
#include "veskframework/Pools/VeskNfSignalPool.h"

namespace Game::inline UI::inline Storage
{
// Where details are bought: a row for each kind, and below them the van.
class UiStorageScreen : public UiScreenBase
{
public:
    struct Refs
    {
        UiScreenBase::Refs Base;
        Engine::Template<UiStorageItem> PrefItem;
        UiButtonExt& ModeX1Btn;
        UiButtonExt& ModeX5Btn;
        UiButtonExt& ModeMaxBtn;
        // Holds the rows and the van block.
        UiVerticalAligner& Aligner;
        UiScrollView& Scroll;
        UiStorageVan& StorageVan;
        UiButton& CloseBtn;
    };

    UiStorageScreen(Engine::Node& node, Refs refs) : UiScreenBase(node, refs.Base), _refs(std::move(refs)) {}

    UiStorageVan& Van() const { return _refs.StorageVan; }

    void SetMode(EVanCargoAddMode mode);

    // Throws std::invalid_argument for a kind that has a row.
    UiStorageItem& AddItem(const ConfigDetailId& id);
    void RemoveItems();

    // Throws std::out_of_range for a kind without a row.
    UiStorageItem& GetItem(const ConfigDetailId& id) const { return *_idToItem.At(&id); }

    // Also scrolls back to the top.
    void AlignItems();

private:
    void InitScreen(ICtxForUi& ctx) override;
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}

    void BindMode(UiButton& btn, EVanCargoAddMode mode);

    Refs _refs;
    Vesk::IVeskSignalWrite<StorageModeSwitchCmd>* _modeSwitchCmd = nullptr;
    Vesk::IVeskSignalWrite<VanCargoAddCmd>* _cargoAddCmd = nullptr;
    Vesk::IVeskNfSignalWrite<ScreenHideCmd>* _screenHideCmd = nullptr;
    ICtxForUi* _ctx = nullptr;
    EVanCargoAddMode _mode = EVanCargoAddMode::X1;
    OrderedMap<const ConfigDetailId*, UiStorageItem*> _idToItem;
};
}
