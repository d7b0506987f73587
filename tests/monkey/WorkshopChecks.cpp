/*
 * Works out from the services what the order, storage and van displays should say, and compares
 * that with their texts, part counts and buttons. WorkshopCheck::Run picks the screens that are
 * shown and builds a fresh Comparison for each, whose Check overloads hand cards, rows and the van
 * block to helpers. Between frames Run remembers only the buff, which decides whether an estimated
 * repair time can be compared.
 */
#include "monkey/Checks.h"

#include "Game/Features/Needs/NeedsService.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Staff/StaffService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Van/VanService.h"
#include "Game/Helpers/StrHelper.h"
#include "Game/UI/Orders/UiOrdersActiveScreen.h"
#include "Game/UI/Orders/UiOrdersPendedScreen.h"
#include "Game/UI/Storage/UiStorageScreen.h"
#include "monkey/Shown.h"

namespace Testing
{
using namespace Game;
using StrHelper::StrTimeMS;
using StrNumbExtension::StrNumbStd;

namespace
{
// A negative count is written as zero, so -1 of 4 becomes "0/4".
std::string OutOf(int count, int max)
{
    return std::to_string(std::max(count, 0)) + '/' + std::to_string(max);
}

// Compares the screens of the daily work with the services.
class Comparison
{
public:
    Comparison(const GameHarness& game, bool isBuffSteady) : _game(game), _isBuffSteady(isBuffSteady) {}

    void Check(const UiOrdersPendedScreen& screen) const
    {
        const Shown shown(screen);
        shown["FreeSlots"].ExpectTexts({std::to_string(std::max(FreeSlots(), 0))});
        shown.ExpectCount("Order", std::ssize(_orders.PendedOrdersIds()));
        for (const int id : _orders.PendedOrdersIds())
        {
            const Shown card(screen.GetItem(id));
            ExpectOrderShown(_game, card, id);
            card.ExpectButton("Take", true, FreeSlots() > 0);
            card.ExpectButton("Cancel", true);
        }
    }

    void Check(const UiOrdersActiveScreen& screen) const
    {
        const Shown shown(screen);
        shown["FreeSlots"].ExpectTexts({OutOf(FreeSlots(), _orders.ActiveCountMax())});
        shown["FreeStaff"].ExpectTexts({OutOf(FreeStaff(), _staff.CountTotal())});
        shown.ExpectCount("Order", std::ssize(_orders.ActiveOrdersIds()));
        for (const int id : _orders.ActiveOrdersIds())
            CheckActiveCard(Shown(screen.GetItem(id)), id);
        CheckVan(screen.Van(), true);
    }

    void Check(const UiStorageScreen& screen) const
    {
        Shown(screen).ExpectCount("StorageRow", std::ssize(_stands.BuiltConfigs()));
        // The chosen mode is the one whose button is disabled. If neither ModeX1 nor ModeX5 is,
        // the step is the largest int, which leaves money and room as the only limits.
        const auto isChosen = [&](const char* mode) { return !IsEnabledButton(Find(screen.GetNode(), mode)); };
        const int step = isChosen("ModeX1") ? 1 : isChosen("ModeX5") ? 5 : std::numeric_limits<int>::max();
        for (const ConfigStand* stand : _stands.BuiltConfigs())
            CheckStorageRow(Shown(screen.GetItem(*stand->DetailId)), *stand, step);
        // The cargo on this screen is compared only while the van is not going; the active orders
        // screen has it compared at all times.
        CheckVan(screen.Van(), !_van.IsGoing());
    }

private:
    int FreeSlots() const { return _orders.ActiveCountMax() - static_cast<int>(_orders.ActiveOrdersIds().size()); }
    int FreeStaff() const { return _staff.CountTotal() - _staff.CountBusy(); }

    int RoomFor(const ConfigDetailId& id) const
    {
        // What is in the van already claims room in storage. With a maximum of 10, 6 stored and 3
        // in the van, there is room for 1 more, even if the van could carry 2. Overfull storage
        // counts as no room, and the result is never negative.
        const int inStorage = std::max(_storage.GetCountMax(id) - _storage.GetCount(id), 0) - _van.GetCount(id);
        return std::max(std::min(inStorage, _van.CargoCountMax() - _van.CargoCountCurr()), 0);
    }

    void CheckActiveCard(const Shown& card, int id) const
    {
        // One detail is enough to set either flag, and it need not be the same one. An order for 2
        // of one kind and 1 of another, with 1 and 5 in storage, is short because of the first,
        // yet canLoad may come from the second.
        bool isShort = false;
        bool canLoad = false;
        for (int idx = 0; idx < _orders.GetDetailsIdsCount(id); ++idx)
        {
            const ConfigDetailId& detail = _orders.GetDetailId(id, idx);
            isShort |= _storage.GetCount(detail) < _orders.GetDetailCount(id, idx);
            canLoad |= RoomFor(detail) > 0;
        }
        const bool isRepairing = _orders.IsRepairing(id);
        const bool isReady = !isRepairing && !isShort;
        const float feeMs = _orders.GetRewardMs(id) * _game.Configs().Staff.FeeMult;

        ExpectOrderShown(_game, card, id);
        // A card that is being repaired shows the time left, a short one offers LoadVan unless the
        // van is going, and a ready one offers Repair and Staff. A short order whose van is on its
        // way therefore has none of these buttons.
        card.ExpectButton("LoadVan", !isRepairing && isShort && !_van.IsGoing(), canLoad);
        if (card.ExpectPart("Repairing", isRepairing))
            card.ExpectTexts({StrTimeMS(_orders.GetRepairSecsLeft(id))});
        // The button is checked in every case, as it stands left of the &&; only its time depends
        // on a steady buff.
        if (card.ExpectButton("Repair", isReady, !_staff.IsPlayerBusy()) && _isBuffSteady)
            card["Repair"].ExpectTexts({StrTimeMS(_orders.GetRepairEstDuration(id, false))});
        // The worker's time is compared even when the buff has changed, unlike the player's own.
        if (card.ExpectButton("Staff", isReady, FreeStaff() > 0 && feeMs <= _ms))
            card["Staff"].ExpectTexts({StrTimeMS(_orders.GetRepairEstDuration(id, true)), StrNumbStd(feeMs)});
    }

    void CheckStorageRow(const Shown& row, const ConfigStand& stand, int step) const
    {
        const ConfigDetailId& id = *stand.DetailId;
        // The cost of sending the van is set aside first. With 110 Ms, a send cost of 10 and units
        // at 20, five are affordable; with a step of 5 and room for 3, the row shows "+3". Too
        // little money gives a negative number, which the clamp turns into zero. RoomFor is never
        // negative, so the clamp's bounds stay in order.
        const int affordable = Engine::ToInt((_ms - _van.SendCostMs()) / stand.DetailCostMs);
        const int toAdd = _van.IsGoing() ? 0 : std::clamp(affordable, 0, std::min(step, RoomFor(id)));

        row["InStorage"].ExpectTexts({std::to_string(_storage.GetCount(id))});
        row["InVan"].ExpectTexts({std::to_string(_van.GetCount(id))});
        row["AddReady"].ExpectTexts({'+' + std::to_string(toAdd)});
        // With nothing to add, the price of a single unit is expected: at 20 a unit, three cost
        // 60, and none still shows 20.
        row["Add"].ExpectTexts({StrNumbStd(stand.DetailCostMs * static_cast<float>(std::max(toAdd, 1)))});
        row.ExpectButton("Add", true, toAdd > 0);
    }

    void CheckVan(const UiVanBase& block, bool showsCargo) const
    {
        const Shown shown(block);
        const bool isLoaded = _van.CargoCountCurr() > 0;
        // The same text holds the time left on a trip and, at other times, the load.
        shown.ExpectTexts(
            {_van.IsGoing() ? StrTimeMS(_van.SecsLeft()) : OutOf(_van.CargoCountCurr(), _van.CargoCountMax())});
        shown.ExpectButton("Clear", !_van.IsGoing(), isLoaded);
        if (shown.ExpectButton("Send", !_van.IsGoing(), isLoaded && _van.SendCostMs() <= _ms))
            shown["Send"].ExpectTexts({StrNumbStd(_van.SendCostMs())});
        if (!showsCargo)
            return;

        shown.ExpectCount("Detail", std::ranges::distance(_van.EnumCargo()));
        for (const auto [id, count] : _van.EnumCargo())
            Shown(block.GetItem(*id)).ExpectTexts({std::to_string(count)});
    }

    // Must stay the first of the fields: they are initialised in the order of declaration, and the
    // services below are fetched through it.
    const GameHarness& _game;
    bool _isBuffSteady;
    const OrdersService& _orders = _game.Service<OrdersService>();
    const StaffService& _staff = _game.Service<StaffService>();
    const StandsService& _stands = _game.Service<StandsService>();
    const StorageService& _storage = _game.Service<StorageService>();
    const VanService& _van = _game.Service<VanService>();
    float _ms = _game.Model().Ms;
};

// The Comparison lives for a single check, so the money it read at its creation is still current.
template <typename Screen>
void CheckIfShown(const GameHarness& game, bool isBuffSteady)
{
    if (const auto& screen = game.Screen<Screen>(); screen.IsShown())
        Comparison(game, isBuffSteady).Check(screen);
}
}

// An order under repair is expected to show its name and reward alone. Otherwise the count of each
// detail follows, so an order for 2 and 3 units has four texts and two Detail parts.
void ExpectOrderShown(const GameHarness& game, const Shown& card, int orderId)
{
    const auto& orders = game.Service<OrdersService>();
    const int chipsCount = orders.IsRepairing(orderId) ? 0 : orders.GetDetailsIdsCount(orderId);
    std::vector texts{game.Facilities().Localization.Get(orders.GetCar(orderId).LocStrName),
                      StrNumbStd(orders.GetRewardMs(orderId))};
    for (int idx = 0; idx < chipsCount; ++idx)
        texts.push_back(std::to_string(orders.GetDetailCount(orderId, idx)));
    card.ExpectTexts(texts);
    card.ExpectCount("Detail", chipsCount);
}

void WorkshopCheck::Run(const GameHarness& game)
{
    // While the active orders screen is hidden, the buff is taken anew every frame, so the screen
    // opens with the last value from before. A change while it is shown empties the optional, and
    // since an empty one differs from every number, it stays empty until the screen is hidden
    // again. A fresh check that begins with the screen shown has no value either, and so skips the
    // estimated time.
    const float buff = game.Service<NeedsService>().Buff();
    if (!game.Screen<UiOrdersActiveScreen>().IsShown())
        _steadyBuff = buff;
    else if (_steadyBuff != buff)
        _steadyBuff.reset();

    CheckIfShown<UiOrdersPendedScreen>(game, _steadyBuff.has_value());
    CheckIfShown<UiOrdersActiveScreen>(game, _steadyBuff.has_value());
    CheckIfShown<UiStorageScreen>(game, _steadyBuff.has_value());
}
}
