/*
 * Applies add and remove commands to the cargo while the van is parked, at most one of each per
 * run and the addition first. Each addition is cut to the room left, so an order may be loaded
 * only in part. The cargo events are written by VanService as it changes the counts.
 */
#include "Game/Features/Van/Systems/VanCargoSystem.h"

#include <algorithm>
#include <stdexcept>

namespace Game::inline Features::inline Van::inline Systems
{
void VanCargoSystem::Run()
{
    if (_vanService->IsGoing())
        return;

    if (!_addCmd->IsEmpty())
        HandleAdd(_addCmd->GetAny());
    if (!_removeCmd->IsEmpty())
        HandleRemove(_removeCmd->GetAny());
}

void VanCargoSystem::HandleAdd(const VanCargoAddCmd& cmd)
{
    if (cmd.OrderId)
        AddOrder(*cmd.OrderId);
    else if (cmd.Id && _standsService->IsDetailAvailable(*cmd.Id))
        Add(*cmd.Id, GetCountToAdd(*cmd.Id, cmd.Mode));
}

void VanCargoSystem::HandleRemove(const VanCargoRemoveCmd& cmd)
{
    if (!cmd.Id)
        _vanService->Clear(*_cargoChangedEv);
    else if (_vanService->GetCount(*cmd.Id) > 0)
        _vanService->ChangeCount(*cmd.Id, -1, *_cargoChangedEv);
}

void VanCargoSystem::AddOrder(int orderId)
{
    if (!_ordersService->IsValid(orderId))
        return;

    // The details are fitted in turn, so earlier ones take room from later ones.
    for (int idx = 0; idx < _ordersService->GetDetailsIdsCount(orderId); ++idx)
        Add(_ordersService->GetDetailId(orderId, idx), _ordersService->GetDetailCount(orderId, idx));
}

void VanCargoSystem::Add(const ConfigDetailId& id, int count)
{
    // With 5 requested and room for 3, 3 are loaded; with no room, no event is sent.
    const int fitting = std::min(count, Rules().GetRoom(id));
    if (fitting > 0)
        _vanService->ChangeCount(id, fitting, *_cargoChangedEv);
}

int VanCargoSystem::GetCountToAdd(const ConfigDetailId& id, std::optional<EVanCargoAddMode> mode) const
{
    // The fixed modes ignore the money, since the balance is checked on sending.
    if (mode == EVanCargoAddMode::X1)
        return 1;
    if (mode == EVanCargoAddMode::X5)
        return 5;
    if (mode == EVanCargoAddMode::Max)
        return Rules().GetAffordableCount(id);

    const std::string name = mode ? std::to_string(static_cast<int>(*mode)) : "";
    throw std::invalid_argument("mode " + name + " is not supported");
}
}
