/*
 * Spoils a loaded save in place, to see how the game copes with values that it would not write
 * itself. Damage hands the game's progress and the statistics to one Spoiler, which walks their
 * described fields and picks an overload by type, going down into nested records, lists and maps.
 * All choices come from the given random source, so the same seed repeats the same damage.
 */
#include "monkey/Damage.h"

#include "Game/Helpers/MiscExtensions.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <limits>

namespace Testing
{
using namespace Game;
using MiscExtensions::GetRandom;

namespace
{
constexpr int MAX_INT = std::numeric_limits<int>::max();
constexpr float MAX_FLOAT = std::numeric_limits<float>::max();
// The last entry is the lowest int, written this way because its positive counterpart does not
// fit.
constexpr std::array ODD_INTS{0, 1, 2, 7, -1, -5, 1000, 999'999, MAX_INT - 1, MAX_INT, -MAX_INT - 1};
// 1e-40 is below the smallest normal float. Infinities and NaN are left out.
constexpr std::array ODD_FLOATS{0.0f, 1e-40f, 1e-6f, 0.5f, 1.0f, -1.0f, 3000.0f, 1e9f, 1e20f, MAX_FLOAT, -MAX_FLOAT};

// Walks a record and spoils each thing in it with one chance.
class Spoiler
{
public:
    // The chance is drawn once, between 1 and 15 percent, so some saves are barely touched and
    // others badly.
    Spoiler(const ConfigsCtx& configs, Engine::IRandom& random)
        : _configs(configs), _random(random), _chance(random.Float(0.01f, 0.15f))
    {
    }

    template <typename Record>
    void Spoil(Record& record)
    {
        using Fields = boost::describe::describe_members<Record, boost::describe::mod_public>;
        // Visits the public members that the record describes. Overloads that are not templates
        // win over the templates, so a string is spoiled as an id and not as a list of characters.
        boost::mp11::mp_for_each<Fields>([&](auto field) { this->Spoil(record.*field.pointer); });
    }

private:
    bool Strikes() { return _random.Value() < _chance; }
    std::string AnyId() { return Strikes() ? "no such id" : GetRandom(_configs.AllDetailIds, _random).Raw; }

    void Spoil(bool& flag) { flag ^= Strikes(); }
    void Spoil(int& value) { value = Strikes() ? GetRandom(ODD_INTS, _random) : value; }
    void Spoil(float& value) { value = Strikes() ? GetRandom(ODD_FLOATS, _random) : value; }
    // Two strikes are needed for an unknown id: at a chance of 0.1, one id in ten is replaced and
    // about one in a hundred becomes "no such id".
    void Spoil(std::string& id) { id = Strikes() ? AnyId() : id; }
    void Spoil(std::set<EGameStatsFirstStep>& steps)
    {
        // The elements of a set cannot be changed in place, so steps are just removed.
        std::erase_if(steps, [this](auto) { return Strikes(); });
    }

    // An area that does not exist would make the whole file unreadable.
    void Spoil(ModelArea& area)
    {
        if (Strikes())
            area.Area = _random.Int(0, static_cast<int>(_configs.Areas.Areas.size()));
    }

    void Spoil(OrderedMap<std::string, int>& map)
    {
        // Walks a copy, because removing from the map during the walk would disturb it. The id
        // belongs to the copy as well and stays valid after the removal.
        for (const auto& [id, value] : OrderedMap(map))
        {
            Spoil(map.At(id));
            if (Strikes())
                map.Remove(id);
        }
        // The id may already be in the map, in which case its present value is spoiled.
        if (Strikes())
            Spoil(map.GetOrAdd(AnyId(), 3));
    }

    template <std::ranges::range List>
    void Spoil(List& list)
    {
        // With both strikes the first item moves to the end: {a, b} becomes {a, b, a} and then {b,
        // a}. The emptiness is tested again since an erase needs an item.
        if (!list.empty() && Strikes())
            list.push_back(list.front());
        if (!list.empty() && Strikes())
            list.erase(list.begin());
        for (auto& item : list)
            Spoil(item);
    }

    const ConfigsCtx& _configs;
    Engine::IRandom& _random;
    float _chance;
};
}

void Damage(ModelsCtx& save, const ConfigsCtx& configs, Engine::IRandom& random)
{
    Spoiler spoiler(configs, random);
    // A save without a game in progress throws here.
    spoiler.Spoil(save.Game.value());
    spoiler.Spoil(save.Stats);
}
}
