#pragma once

#include "Game/Configs/ConfigTraitBonus.h"
#include "Game/Models/OrderedMap.h"
#include "veskframework/Services/VeskServiceBase.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Game::inline Features::inline Traits
{
// The bought levels of a list of upgrades or techs. Asking about an id that has no level throws std::out_of_range.
template <class TConfig>
class TraitBonusServiceBase : public Vesk::VeskServiceBase
{
public:
    const std::vector<const TConfig*>& AllConfigs() const { return _allConfigs; }
    bool Has(const TConfig& config) const { return std::ranges::find(_allConfigs, &config) != _allConfigs.end(); }

    int GetLvl(const TConfig& config) const { return _idToLvl->At(config.Id); }
    bool IsMaxLvl(const TConfig& config) const { return GetLvl(config) >= config.MaxLvl(); }

    // Checks neither the maximum level nor the money.
    void IncLvl(const TConfig& config) { ++_idToLvl->At(config.Id); }

    // The contribution to the trait, which at level 0 is the trait's neutral value.
    float GetValue(const TConfig& config) const
    {
        const float bonus = config.ValuePerLvl * static_cast<float>(GetLvl(config));
        return ETraitExt::IsMult(config.Trait) ? bonus + 1 : bonus;
    }

protected:
    // A bonus that the save does not know starts at level 0.
    void Load(OrderedMap<std::string, int>& idToLvl, const std::vector<TConfig>& configs)
    {
        _idToLvl = &idToLvl;
        _allConfigs.clear();
        for (const TConfig& config : configs)
        {
            _allConfigs.push_back(&config);
            idToLvl.GetOrAdd(config.Id, 0);
        }
    }

    // Forgets every level. Two configurations with one id throw std::invalid_argument.
    void Reset(const std::vector<TConfig>& configs)
    {
        _idToLvl->Clear();
        for (const TConfig& config : configs)
            _idToLvl->Add(config.Id, 0);
        Load(*_idToLvl, configs);
    }

private:
    OrderedMap<std::string, int>* _idToLvl = nullptr;
    std::vector<const TConfig*> _allConfigs;
};
}
