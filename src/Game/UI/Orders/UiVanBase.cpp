/*
 * Runs the cargo's icons and the buttons that send and clear it. The icons are keyed by the
 * address of the detail id, not by its value, so adding, finding and removing an icon all need the
 * same id object. Derived blocks choose which text gets the count or the countdown.
 */
#include "Game/UI/Orders/UiVanBase.h"

#include "Game/Helpers/StrHelper.h"
#include "Game/UI/Common/Layouts/AlignedMoney.h"
#include "engine/locales/Localization.h"
#include "veskframework/Pools/VeskPoolsContext.h"

#include <fmt/core.h>

namespace Game::inline UI::inline Orders
{
// The pool is built from _refs because refs has been moved from by then, which relies on _refs
// being declared before _items.
UiVanBase::UiVanBase(Engine::Node& node, Refs refs)
    : Component(node), _refs(std::move(refs)), _items(_refs.PrefItem, _refs.Aligner.GetNode())
{
}

void UiVanBase::Init(ICtxForUi& ctx)
{
    ctx.VeskPools().Get(_sendCmd);
    ctx.VeskPools().Get(_removeCmd);
    _items.Init(ctx);
    _refs.SendBtn.UpdateOnClick([this] { _sendCmd->Add(); });
    // A null id stands for the whole cargo, while a tap on an icon sends that icon's id.
    _refs.ClearBtn.UpdateOnClick([this] { _removeCmd->Add().Set(nullptr); });
}

void UiVanBase::SetSendCostMs(float ms)
{
    SetAlignedMoney(_refs.SendCostMsText, _refs.SendCostAligner, ms);
}

UiDetailItem& UiVanBase::AddItem(const ConfigDetailId& id)
{
    UiDetailItem& item = _items.Add(&id);
    item.Set(id);
    // Bound at each addition, since a reused icon still has the handler of its last kind. The
    // handler refers to the caller's id, which has to live as long as the icon can be tapped.
    item.UpdateOnClick([this, &id] { _removeCmd->Add().Set(&id); });
    AlignItems();
    return item;
}

void UiVanBase::RemoveItem(const ConfigDetailId& id)
{
    _items.Remove(&id);
    AlignItems();
}

void UiVanBase::RemoveItems()
{
    _items.Clear();
    AlignItems();
}

void UiVanBase::ShowCargoCount(Engine::Text& text, const Engine::LocalizedString& caption, int curr, int max)
{
    text.SetText(fmt::format("{} {}/{}", GetFacilities().Localization.Get(caption), curr, max));
    _refs.ClearBtn.SetEnabled(curr > 0);
}

void UiVanBase::ShowCountdown(Engine::Text& text, const Engine::LocalizedString& caption, float secsLeft) const
{
    text.SetText(GetFacilities().Localization.Get(caption) + ' ' + StrHelper::StrTimeMS(secsLeft));
}

void UiVanBase::SetButtonsShown(bool isShown)
{
    _refs.SendBtn.GetNode().SetActive(isShown);
    _refs.ClearBtn.GetNode().SetActive(isShown);
}
}
