#include "Game/Models/ModelsFit.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Models/ModelRepairs.h"
#include "Game/Models/ModelsCtx.h"
#include "Game/Models/OrdersFit.h"

#include <stdexcept>

namespace Game::inline Models
{
namespace
{
// Capacities are no limit, since rewards overfill the storage and a temporary trait may run out under a loaded van.
// These two only keep the sums that the services make from overflowing.
constexpr int MAX_CARGO = 1'000'000;
constexpr float MAX_MS = 1e30f;

// Where the hard money and the stored counts saturate. Play could cross any lower limit, and lose the excess.
constexpr int MAX_COUNT = std::numeric_limits<int>::max();

constexpr int NO_OPTION = -1;

// Fits the state of the business to the configuration of its area.
class GameFit
{
public:
    GameFit(ModelGame& game, const ConfigsCtx& configs, ModelRepairs& repairs)
        : _game(game), _configs(configs), _area(FindArea(game.Area.Area, configs.Areas)), _repairs(repairs)
    {
    }

    void Apply()
    {
        _repairs.Clamp(_game.Ms, 0.0f, MAX_MS, "Ms");
        _repairs.Clamp(_game.Mh, 0, MAX_COUNT, "Mh");
        FitNeed(_game.NeedHealth, ENeed::Health, "NeedHealth");
        FitNeed(_game.NeedMental, ENeed::Mental, "NeedMental");
        FitNeed(_game.NeedFood, ENeed::Food, "NeedFood");
        FitLevels(_game.Upgrades.IdToLvl, _area.Upgrades, "upgrade ");
        FitLevels(_game.Techs.IdToLvl, _configs.Techs.All, "tech ");

        const BuiltStands built = FitStands();
        FitStorage();
        FitVan(built);
        OrdersFit(_configs, _area, built, _repairs).Apply(_game.Orders);
    }

private:
    using IdToInt = OrderedMap<std::string, int>;

    static const ConfigArea& FindArea(int saved, const ConfigAreas& areas)
    {
        const int number = saved == 0 ? 1 : saved;
        if (!areas.Has(number))
            throw std::runtime_error("area " + std::to_string(number) + " is not in the configuration");
        return areas.Areas[number];
    }

    void ClampEntry(IdToInt& map, const std::string& id, int max, const char* kind)
    {
        if (int* value = map.Find(id))
            _repairs.Clamp(*value, 0, max, kind + ShowId(id));
    }

    void FitLevels(IdToInt& levels, const auto& bonuses, const char* kind)
    {
        for (const auto& bonus : bonuses)
            ClampEntry(levels, bonus.Id, bonus.MaxLvl(), kind);
    }

    void FitNeed(ModelNeed& model, ENeed need, const std::string& name)
    {
        _repairs.Clamp(model.Value, 0.0f, 1.0f, name + " Value");
        _repairs.ClampTimer(model.SecsLeft, _configs.Needs.OptionsInterval, name + " SecsLeft");
        if (IsOfferSound(model, need))
            return;
        _repairs.Note(name + " options dropped: " + std::to_string(model.Option1Idx) + " and " +
                      std::to_string(model.Option2Idx) + " are not a pair for this need");
        model.Option1Idx = model.Option2Idx = NO_OPTION;
    }

    bool IsOfferSound(const ModelNeed& model, ENeed need) const
    {
        if (model.Option1Idx == model.Option2Idx)
            return model.Option1Idx == NO_OPTION;

        const auto& options = _configs.Needs.Options;
        const auto serves = [&](int idx) {
            return idx >= 0 && idx < std::ssize(options) && options[idx].Effect1Need == need;
        };
        return serves(model.Option1Idx) && serves(model.Option2Idx);
    }

    BuiltStands FitStands()
    {
        IdToInt& levels = _game.Stands.DetailIdToLvl;
        BuiltStands built;
        for (const ConfigStand& stand : _area.Stands)
        {
            ClampEntry(levels, stand.DetailId->Raw, _area.StandsLvlMax(), "stand ");
            if (levels.GetOr(stand.DetailId->Raw, 0) > 0)
                built.Add(stand.DetailId->Raw, &stand);
        }

        // Orders and rewards are drawn from the built stands.
        if (built.IsEmpty())
        {
            const ConfigStand& first = _area.Stands.at(0);
            _repairs.Set(levels.GetOrAdd(first.DetailId->Raw), 1, "stand " + ShowId(first.DetailId->Raw));
            built.Add(first.DetailId->Raw, &first);
        }
        return built;
    }

    void FitStorage()
    {
        for (const ConfigStand& stand : _area.Stands)
            ClampEntry(_game.Storage.DetailIdToCount, stand.DetailId->Raw, MAX_COUNT, "stored ");
    }

    void FitVan(const BuiltStands& built)
    {
        IdToInt& cargo = _game.Storage.VanDetailIdToCount;
        for (const auto& [id, count] : IdToInt(cargo))
        {
            if (count > 0 && built.Contains(id))
            {
                ClampEntry(cargo, id, MAX_CARGO, "cargo ");
                continue;
            }
            _repairs.Note("cargo dropped: " + std::to_string(count) + " of " + ShowId(id));
            cargo.Remove(id);
        }

        // The storage screen learns of the van's return from its unloading, which an empty van would skip.
        if (cargo.IsEmpty())
            _repairs.Set(_game.Storage.VanSecsLeft, 0.0f, "VanSecsLeft");
        _repairs.ClampTimer(_game.Storage.VanSecsLeft, _configs.Storage.VanDuration, "VanSecsLeft");
    }

    ModelGame& _game;
    const ConfigsCtx& _configs;
    const ConfigArea& _area;
    ModelRepairs& _repairs;
};

void FitStats(ModelGameStats& stats, ModelRepairs& repairs)
{
    // Any count is one that play can reach, as the counters saturate.
    repairs.Clamp(stats.SecsInGameFromInstall, 0, MAX_COUNT, "SecsInGameFromInstall");
    repairs.Clamp(stats.SecsInRealFromInstall, 0, MAX_COUNT, "SecsInRealFromInstall");
    repairs.Clamp(stats.SecsInGameFromAreaChange, 0, MAX_COUNT, "SecsInGameFromAreaChange");
}

// The previous versions go into the log and the launch reports.
void FitVersion(std::optional<std::string>& version, const std::string& name, ModelRepairs& repairs)
{
    if (!version || IsPlainText(*version))
        return;
    version.reset();
    repairs.Note(name + " dropped: it is garbled");
}
}

std::vector<std::string> FitToContent(ModelsCtx& models, const ConfigsCtx& configs)
{
    ModelRepairs repairs;
    FitVersion(models.BalanceVersion, "BalanceVersion", repairs);
    FitVersion(models.GameVersion, "GameVersion", repairs);
    FitStats(models.Stats, repairs);

    // Every save is written with its game, so a file without one is damaged, perhaps in no more than the field's name.
    if (models.Game)
        GameFit(*models.Game, configs, repairs).Apply();
    else
        repairs.Note("Game is missing: a new one starts");
    return repairs.Lines();
}
}
