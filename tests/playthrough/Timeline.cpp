/*
 * Keeps one record per area and a text log of events, both fed by repeated calls to Observe. Each
 * look adds to the current record by comparing the clock with the last moments of arrival,
 * purchase and affordability. A change of area closes the record and starts the next, and the
 * stream operator prints the log followed by a table.
 */
#include "playthrough/Timeline.h"

#include "engine/core/EnumName.h"

#include <fmt/format.h>

#include <limits>
#include <ostream>

namespace Testing
{
namespace
{
std::string Clock(float secs)
{
    const int whole = Engine::ToInt(secs);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}
}

Timeline::Timeline(const Business& business) : _business(business), _startTime(business.Now())
{
    BeginArea();
}

void Timeline::Observe()
{
    const float now = Secs();
    AreaRecord& area = Current();
    area.Secs = now - _arrivedAt;
    area.LongestUnaffordableSecs = std::max(area.LongestUnaffordableSecs, now - _couldAffordAt);
    area.LongestBetweenPurchasesSecs = std::max(area.LongestBetweenPurchasesSecs, now - _purchasedAt);
    // The old record has its final times by now, but its earnings stay as last seen, since the
    // money now belongs to the new area. BeginArea may reallocate the list, so the reference must
    // not be used after it.
    if (_business.Area.Area() != area.Area)
        return BeginArea();

    area.EarnedMs = _investedMs + _business.Money.Ms();
    if (_business.CanAffordAnything())
        _couldAffordAt = now;
    if (_business.Area.AreStandsComplete() && _business.Area.HasNextArea())
        area.RelocationWaitSecs += now - std::max(_observedAt, _purchasedAt);
    _observedAt = now;

    for (const Game::EGameStatsFirstStep step : _business.Stats.CompletedFirstSteps)
        if (_firstSteps.emplace(step, now).second)
            Note("first " + Engine::EnumName(step));
    // A loop, because progress can jump: from 0 to 0.5 it notes both 25% and 50%.
    while (_quartersDone < Engine::ToInt(_business.Area.ProgressStands() * 4))
        Note(fmt::format("{}% of the stands' levels, {:.0f} coins earned", ++_quartersDone * 25, area.EarnedMs));
}

void Timeline::NotePurchase(float costMs)
{
    // The price is added before Observe reads the reduced money, so a purchase leaves EarnedMs
    // unchanged. The purchase time is set last, so that Observe still measures the gap that ends
    // here.
    _investedMs += costMs;
    Observe();
    ++Current().Purchases;
    _purchasedAt = Secs();
}

void Timeline::Note(const std::string& event)
{
    if (_noted.insert(event).second)
        _events += fmt::format("{}  {}\n", Clock(Secs()), event);
}

float Timeline::SecsTill(Game::EGameStatsFirstStep step) const
{
    const auto found = _firstSteps.find(step);
    return found == _firstSteps.end() ? std::numeric_limits<float>::infinity() : found->second;
}

void Timeline::BeginArea()
{
    _areas.push_back({.Area = _business.Area.Area()});
    _arrivedAt = _observedAt = _couldAffordAt = _purchasedAt = Secs();
    // Starting at minus the money in hand leaves out coins brought along: arriving with 50,
    // investing 200 and holding 30 gives -50 + 200 + 30 = 180 earned.
    _investedMs = -_business.Money.Ms();
    _quartersDone = 0;
    _noted.clear();
    Note(fmt::format("AREA {}", Current().Area));
}

std::ostream& operator<<(std::ostream& out, const Timeline& timeline)
{
    constexpr std::string_view ROW = "{:>4} {:>8} {:>9} {:>9} {:>8} {:>8} {:>6} {:>5} {:>12} {:>9} {:>10}\n";
    out << timeline._events
        << fmt::format(ROW, "area", "length", "earned", "purchases", "repairs", "by staff", "offers", "needs",
                       "unaffordable", "no buying", "relocation");
    for (const AreaRecord& area : timeline._areas)
        out << fmt::format(ROW, area.Area, Clock(area.Secs), Engine::ToInt(area.EarnedMs), area.Purchases,
                           area.OwnRepairs + area.StaffRepairs, area.StaffRepairs, area.Offers, area.NeedOptions,
                           Clock(area.LongestUnaffordableSecs), Clock(area.LongestBetweenPurchasesSecs),
                           Clock(area.RelocationWaitSecs));
    return out << "in all " << Clock(timeline.Secs()) << '\n';
}
}
