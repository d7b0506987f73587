/*
 * A card knows an order's id but not the order itself: the owner pushes each change in through the
 * setters, and the buttons answer with commands that carry the id. Init comes first, then Set, so
 * that a tap goes to the right order. The widgets are references and pointers that the card does
 * not own.
 */
#pragma once

#include "Game/Configs/ConfigCars.h"
#include "Game/Features/Orders/OrdersCommands.h"
#include "Game/Features/Van/VanCommands.h"
#include "Game/UI/Common/Buttons/UiButtonExt.h"
#include "Game/UI/Common/Layouts/UiHorizontalAligner.h"
#include "Game/UI/Common/Layouts/UiTextSizer.h"
#include "Game/UI/Common/ProgressBar/UiProgressBar.h"
#include "Game/UI/Common/ShownSecs.h"
#include "Game/UI/Orders/UiDetailItem.h"
#include "veskframework/Pools/VeskSignalPool.h"

#include <vector>

namespace Game::inline UI::inline Orders
{
// The card of an order: its car, reward and details, and whatever the player can do about it next.
class UiOrderItem : public Engine::Component
{
public:
    enum class EState
    {
        // Shows the car, the reward and the details, with no button, van notice or repair
        // progress.
        VisualOnly,
        // The order can be taken or cancelled.
        Pended,
        // Offers the button that sends the van cargo command for this order.
        NoDetails,
        // Shows the van notice where the other states have buttons.
        WaitVan,
        // Offers a repair by the player and one by the staff; SetRepairReady says which of them
        // can be tapped.
        RepairReady,
        // The progress bar and the time left take the place of the details.
        Repairing,
    };

    struct Refs
    {
        Engine::Text& CarNameText;
        Engine::Image& CarImg;
        UiHorizontalAligner& LvlsAligner;
        // Marks in the order they light up: the first ones, as many as the car's level, are shown.
        std::vector<Engine::Node*> LvlsGOs;
        UiTextSizer& RewardMsText;
        UiHorizontalAligner& RewardMsAligner;
        // The slots for detail kinds. The card adds none, so their number limits the indexes that
        // it takes.
        std::vector<UiDetailItem*> DetailsItems;
        UiHorizontalAligner& DetailsAligner;
        UiButtonExt& VanCargoAddBtn;
        UiTextSizer& VanCargoAddBtnText;
        UiHorizontalAligner& VanCargoAddBtnAligner;
        UiTextSizer& VanGoingText;
        UiHorizontalAligner& VanGoingAligner;
        UiButtonExt& TakeBtn;
        UiButton& CancelBtn;
        Engine::Node& RepairingGO;
        UiProgressBar& RepairProgressBar;
        Engine::Image& RepairFillerImg;
        Engine::Sprite RepairFillerPlayerSprite;
        Engine::Sprite RepairFillerStaffSprite;
        Engine::Text& RepairSecsLeftText;
        UiButtonExt& RepairPlayerBtn;
        Engine::Text& RepairPlayerDurationText;
        UiButtonExt& RepairStaffBtn;
        UiTextSizer& RepairStaffBtnText;
        UiHorizontalAligner& RepairStaffBtnAligner;
        Engine::Text& RepairStaffDurationText;
        UiTextSizer& RepairStaffCostMsText;
    };

    UiOrderItem(Engine::Node& node, Refs refs) : Component(node), _refs(std::move(refs)) {}

    void Init(ICtxForUi& ctx);
    // Changes the id alone. The car, the reward, the details and the state stay those of the last
    // order until their own setters are called.
    void Set(int orderId) { _orderId = orderId; }
    void SetState(EState state);

    void SetCar(const ConfigCar& car);
    void SetRewardMs(float ms);

    // The two that take an index throw std::out_of_range for a slot that the card does not have.
    void SetDetailsIdsCount(int count);
    void SetDetail(int idx, const ConfigDetailId& id, int count);
    void SetDetailEnough(int idx, bool isEnough) { _refs.DetailsItems.at(idx)->SetEnough(isEnough); }

    void SetTakeReady(bool isReady) { _refs.TakeBtn.SetEnabled(isReady); }
    void SetVanCargoAddReady(bool isReady) { _refs.VanCargoAddBtn.SetEnabled(isReady); }

    void SetRepairEstDuration(float byPlayer, float byStaff);
    void SetRepairByStaffFeeMs(float ms);
    // Enables or disables the buttons; whether they are in sight is up to SetState.
    void SetRepairReady(bool isPlayerReady, bool isStaffReady);
    void SetRepairingByStaff(bool isByStaff);
    void SetRepairingProgress(float secsLeft, float duration);

private:
    void BindButtons();

    Refs _refs;
    Vesk::IVeskSignalWrite<OrderTakeCmd>* _takeCmd = nullptr;
    Vesk::IVeskSignalWrite<OrderCancelCmd>* _cancelCmd = nullptr;
    Vesk::IVeskSignalWrite<VanCargoAddCmd>* _vanCargoAddCmd = nullptr;
    Vesk::IVeskSignalWrite<OrderRepairStartCmd>* _repairStartCmd = nullptr;
    int _orderId = 0;
    // The time last written to the text, which lets SetRepairingProgress be called often without
    // building the same string again.
    ShownSecs _secsLeft;
};
}
