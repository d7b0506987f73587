/*
 * Shows an order card in one of several states and turns its buttons into commands that carry the
 * order's id. Init sets the card up, then Set and the other setters fill it, and they can do so
 * again when the card is reused for another order. SetState decides which of the state's widgets
 * are in sight, while the setters for the contents write them whatever the state is.
 */
#include "Game/UI/Orders/UiOrderItem.h"

#include "Game/Helpers/StrHelper.h"
#include "Game/UI/Common/Layouts/AlignedMoney.h"
#include "engine/scene/Node.h"
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Game::inline UI::inline Orders
{
namespace
{
// The row is laid out from the caption's size, so the resize has to come first.
void FitCaption(UiTextSizer& caption, UiHorizontalAligner& row)
{
    caption.Resize();
    row.Align();
}
}

void UiOrderItem::Init(ICtxForUi& ctx)
{
    Vesk::VeskPoolsContext& pools = ctx.VeskPools();
    pools.Get(_takeCmd);
    pools.Get(_cancelCmd);
    pools.Get(_vanCargoAddCmd);
    pools.Get(_repairStartCmd);

    for (UiDetailItem* item : _refs.DetailsItems)
        item->Init(ctx);

    // The card's setters do not write these captions, so they are fitted here.
    FitCaption(_refs.VanCargoAddBtnText, _refs.VanCargoAddBtnAligner);
    FitCaption(_refs.VanGoingText, _refs.VanGoingAligner);
    FitCaption(_refs.RepairStaffBtnText, _refs.RepairStaffBtnAligner);
    BindButtons();
}

void UiOrderItem::BindButtons()
{
    // The handlers read _orderId at the time of the tap, so they need no new binding when the card
    // is given another order.
    _refs.TakeBtn.UpdateOnClick([this] { _takeCmd->Add().Set(_orderId); });
    _refs.CancelBtn.UpdateOnClick([this] { _cancelCmd->Add().Set(_orderId); });
    _refs.VanCargoAddBtn.UpdateOnClick([this] { _vanCargoAddCmd->Add().Set(_orderId); });
    // The flag tells who repairs: false for the player, true for the staff.
    _refs.RepairPlayerBtn.UpdateOnClick([this] { _repairStartCmd->Add().Set(_orderId, false); });
    _refs.RepairStaffBtn.UpdateOnClick([this] { _repairStartCmd->Add().Set(_orderId, true); });
}

void UiOrderItem::SetState(EState state)
{
    // Every widget here is switched on each call, so the states can follow each other in any
    // order.
    _refs.TakeBtn.GetNode().SetActive(state == EState::Pended);
    _refs.CancelBtn.GetNode().SetActive(state == EState::Pended);
    _refs.VanCargoAddBtn.GetNode().SetActive(state == EState::NoDetails);
    _refs.VanGoingAligner.GetNode().SetActive(state == EState::WaitVan);
    _refs.RepairPlayerBtn.GetNode().SetActive(state == EState::RepairReady);
    _refs.RepairStaffBtn.GetNode().SetActive(state == EState::RepairReady);
    _refs.DetailsAligner.GetNode().SetActive(state != EState::Repairing);
    _refs.RepairingGO.SetActive(state == EState::Repairing);
    _refs.RepairProgressBar.GetNode().SetActive(state == EState::Repairing);
}

void UiOrderItem::SetCar(const ConfigCar& car)
{
    _refs.CarNameText.SetLocalized(car.LocStrName);
    _refs.CarImg.SetSprite(car.Sprite);
    // With three marks and a car of level 2, marks 0 and 1 are shown and mark 2 is hidden. A level
    // above the number of marks shows them all.
    for (int i = 0; i < std::ssize(_refs.LvlsGOs); ++i)
        _refs.LvlsGOs[i]->SetActive(i < car.Lvl);
    _refs.LvlsAligner.Align();
}

void UiOrderItem::SetRewardMs(float ms)
{
    SetAlignedMoney(_refs.RewardMsText, _refs.RewardMsAligner, ms);
}

void UiOrderItem::SetDetailsIdsCount(int count)
{
    // Slots past the count are hidden but keep their old picture and number. SetDetail does not
    // show a slot, so this call decides which are in sight.
    for (int i = 0; i < std::ssize(_refs.DetailsItems); ++i)
        _refs.DetailsItems[i]->GetNode().SetActive(i < count);
    _refs.DetailsAligner.Align();
}

void UiOrderItem::SetDetail(int idx, const ConfigDetailId& id, int count)
{
    UiDetailItem& item = *_refs.DetailsItems.at(idx);
    item.Set(id);
    item.SetCount(count);
}

void UiOrderItem::SetRepairEstDuration(float byPlayer, float byStaff)
{
    _refs.RepairPlayerDurationText.SetText(StrHelper::StrTimeMS(byPlayer));
    _refs.RepairStaffDurationText.SetText(StrHelper::StrTimeMS(byStaff));
}

void UiOrderItem::SetRepairByStaffFeeMs(float ms)
{
    // The fee sits in the row that Init has aligned, so the row is passed along to be laid out
    // with the new text.
    SetAlignedMoney(_refs.RepairStaffCostMsText, _refs.RepairStaffBtnAligner, ms);
}

void UiOrderItem::SetRepairReady(bool isPlayerReady, bool isStaffReady)
{
    _refs.RepairPlayerBtn.SetEnabled(isPlayerReady);
    _refs.RepairStaffBtn.SetEnabled(isStaffReady);
}

void UiOrderItem::SetRepairingByStaff(bool isByStaff)
{
    _refs.RepairFillerImg.SetSprite(isByStaff ? _refs.RepairFillerStaffSprite : _refs.RepairFillerPlayerSprite);
}

void UiOrderItem::SetRepairingProgress(float secsLeft, float duration)
{
    // The bar fills as the time runs out: 15 seconds left of 60 give 1 - 0.25 = 0.75. The clamp
    // holds it at 1 when the time left drops below zero, and at 0 when more is left than the
    // duration, which has to be above zero.
    _refs.RepairProgressBar.SetWithoutAnim(Engine::Clamp01(1 - secsLeft / duration));
    // The bar moves on each call, the text only when the shown time changes. Another order needs
    // no reset, because nothing else in the card writes this text.
    if (_secsLeft.TryChange(secsLeft))
        _refs.RepairSecsLeftText.SetText(StrHelper::StrTimeMS(secsLeft));
}
}
