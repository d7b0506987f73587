#pragma once

#include "Game/Models/ModelOrders.h"
#include "Game/Models/OrderedMap.h"

#include <optional>
#include <set>
#include <string>

namespace Game::inline Configs
{
class ConfigArea;
class ConfigStand;
struct ConfigsCtx;
}

namespace Game::inline Models
{
class ModelRepairs;

// The built stands of the saved area, by the raw id of their detail.
using BuiltStands = OrderedMap<std::string, const ConfigStand*>;

// Leaves a loaded save with only such orders as can be shown and finished; an active one cannot be cancelled.
class OrdersFit
{
public:
    OrdersFit(const ConfigsCtx& configs, const ConfigArea& area, const BuiltStands& built, ModelRepairs& repairs)
        : _configs(configs), _area(area), _built(built), _repairs(repairs)
    {
    }

    void Apply(ModelOrders& orders);

private:
    void FitList(std::list<ModelOrder>& list, bool isPended);
    std::optional<std::string> FindFault(const ModelOrder& order, bool isPended) const;
    std::optional<std::string> FindDetailsFault(const ModelOrder& order) const;
    bool HasCar(const ModelOrder& order) const;
    void FitNumbers(ModelOrder& order);
    void FitRepair(ModelOrder& order);
    float UsualRepairSecs(const ModelOrder& order) const;
    void FitIds(ModelOrders& orders);

    const ConfigsCtx& _configs;
    const ConfigArea& _area;
    const BuiltStands& _built;
    ModelRepairs& _repairs;
    std::set<int> _keptIds;
    bool _isPlayerBusy = false;
};
}
