#pragma once

#include "Game/Configs/ConfigStand.h"
#include "Game/Features/ServicesFwd.h"
#include "Game/Models/ModelGame.h"
#include "veskframework/Services/VeskServiceBase.h"

#include <string>
#include <vector>

namespace Game::inline Features::inline Stands
{
// The current area's repair stands. Asking about a stand or a detail kind of another area throws std::out_of_range.
class StandsService final : public Vesk::VeskServiceBase
{
public:
    const std::vector<const ConfigStand*>& AllConfigs() const { return _allConfigs; }
    const std::vector<const ConfigStand*>& BuiltConfigs() const { return _builtConfigs; }

    // These two take any stand or kind, such as one named by a command from before a relocation.
    bool Has(const ConfigStand& config) const { return _configToCosts.Contains(&config); }
    bool IsDetailAvailable(const ConfigDetailId& id) const;

    const ConfigDetailId& RawIdToDetailId(const std::string& rawDetailId) const;
    const ConfigStand& GetConfig(const ConfigDetailId& id) const { return *_detailIdToConfig.At(&id); }

    bool IsBuilt(const ConfigStand& config) const { return GetLvl(config) > 0; }
    int GetLvl(const ConfigStand& config) const;
    int GetStar(const ConfigStand& config) const;
    bool IsMaxLvl(const ConfigStand& config) const;
    float GetNextLvlCostMs(const ConfigStand& config) const { return _configToCosts.At(&config).NextLvlMs; }
    float GetSpentMs(const ConfigStand& config) const { return _configToCosts.At(&config).SpentMs; }

    // What reaching that level costs from an unbuilt stand.
    float GetLvlsSumCostMs(const ConfigStand& config, int tillLvl) const;
    float GetIncomeMult(const ConfigDetailId& id) const;

    // Checks neither the maximum level nor the money.
    void IncLvl(const ConfigStand& config);

    // Starts the current area afresh, its first stand built for free.
    void ResetStands();

private:
    // The price of a stand's next level, and what counts as spent on it.
    struct Costs
    {
        float NextLvlMs = 0;
        float SpentMs = 0;
    };

    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    void AddStand(const ConfigStand& config, int lvl, float spentMs);
    float GetLvlCostMs(const ConfigStand& config, int lvl) const;

    ModelStands* _model = nullptr;
    Vesk::VeskServiceLazy<AreaService> _areaService;
    std::vector<const ConfigStand*> _allConfigs;
    std::vector<const ConfigStand*> _builtConfigs;
    OrderedMap<std::string, const ConfigDetailId*> _rawToDetailId;
    OrderedMap<const ConfigDetailId*, const ConfigStand*> _detailIdToConfig;
    OrderedMap<const ConfigStand*, Costs> _configToCosts;
};
}
