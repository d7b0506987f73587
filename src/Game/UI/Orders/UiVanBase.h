#pragma once

#include "Game/Features/Van/VanCommands.h"
#include "Game/UI/Common/Buttons/UiButtonExt.h"
#include "Game/UI/Common/Layouts/UiGridAligner.h"
#include "Game/UI/Common/Layouts/UiHorizontalAligner.h"
#include "Game/UI/Common/Layouts/UiTextSizer.h"
#include "Game/UI/Orders/ItemsPool.h"
#include "Game/UI/Orders/UiDetailItem.h"
#include "veskframework/Pools/VeskSignalPool.h"

namespace Game::inline UI::inline Orders
{
// What the two van blocks share: the cargo's icons, and the buttons that send and clear the cargo.
class UiVanBase : public Engine::Component
{
public:
    struct Refs
    {
        Engine::Template<UiDetailItem> PrefItem;
        UiGridAligner& Aligner;
        UiButtonExt& SendBtn;
        UiTextSizer& SendCostMsText;
        UiHorizontalAligner& SendCostAligner;
        UiButtonExt& ClearBtn;
    };

    void Init(ICtxForUi& ctx);

    void SetSendReady(bool isReady) { _refs.SendBtn.SetEnabled(isReady); }
    void SetSendCostMs(float ms);

    // A tap on the icon unloads one unit.
    UiDetailItem& AddItem(const ConfigDetailId& id);
    void RemoveItems();
    void AlignItems() { _refs.Aligner.Align(); }

    // Both throw std::out_of_range for a kind without an icon.
    void RemoveItem(const ConfigDetailId& id);
    UiDetailItem& GetItem(const ConfigDetailId& id) const { return _items.Get(&id); }

protected:
    UiVanBase(Engine::Node& node, Refs refs);

    // The cargo can be cleared only when there is some.
    void ShowCargoCount(Engine::Text& text, const Engine::LocalizedString& caption, int curr, int max);
    void ShowCountdown(Engine::Text& text, const Engine::LocalizedString& caption, float secsLeft) const;
    void SetButtonsShown(bool isShown);

private:
    Refs _refs;
    Vesk::IVeskSignalWrite<VanSendCmd>* _sendCmd = nullptr;
    Vesk::IVeskSignalWrite<VanCargoRemoveCmd>* _removeCmd = nullptr;
    ItemsPool<const ConfigDetailId*, UiDetailItem> _items;
};
}
