#pragma once

#include "playthrough/Business.h"

#include <iosfwd>
#include <map>
#include <set>

namespace Testing
{
// What was measured in one area. Times are in seconds of game time.
struct AreaRecord
{
    int Area = 0;
    float Secs = 0;

    // The coins in hand and those put into stands and upgrades; that is, after details, fees, needs and offers.
    float EarnedMs = 0;

    int Purchases = 0;
    int OwnRepairs = 0;
    int StaffRepairs = 0;
    int Offers = 0;
    int NeedOptions = 0;

    float LongestUnaffordableSecs = 0;
    float LongestBetweenPurchasesSecs = 0;

    // From the last stand level to the relocation.
    float RelocationWaitSecs = 0;
};

// The record of a game. It looks between the player's errands, so a time may be a few seconds late.
class Timeline
{
public:
    explicit Timeline(const Business& business);

    void Observe();
    void NotePurchase(float costMs);

    // An event is listed the first time that it happens in an area.
    void Note(const std::string& event);

    float Secs() const { return _business.Now() - _startTime; }
    AreaRecord& Current() { return _areas.back(); }
    const std::vector<AreaRecord>& Areas() const { return _areas; }

    // Infinite for a step that has not been made.
    float SecsTill(Game::EGameStatsFirstStep step) const;

    friend std::ostream& operator<<(std::ostream& out, const Timeline& timeline);

private:
    void BeginArea();

    const Business& _business;
    float _startTime;
    std::vector<AreaRecord> _areas;
    std::map<Game::EGameStatsFirstStep, float> _firstSteps;
    std::string _events;

    // Of the current area.
    std::set<std::string> _noted;
    float _arrivedAt = 0;
    float _observedAt = 0;
    float _couldAffordAt = 0;
    float _purchasedAt = 0;
    float _investedMs = 0;
    int _quartersDone = 0;
};
}
