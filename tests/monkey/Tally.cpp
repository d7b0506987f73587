/*
 * Turns the difference between two moments of a game into counts of things done. The constructor
 * notes the state before a frame, and AddTo, called after it, compares those notes with the game
 * as it is by then. Some deeds show as a changed number, others as a reward command waiting in the
 * pool. A score is made for one frame, since its notes are not renewed.
 */
#include "monkey/Tally.h"

#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/FastOffers/Offers/DetailsOffer.h"
#include "Game/Features/FastOffers/Offers/OrdersOffer.h"
#include "Game/Features/FastOffers/Offers/SimpleOffer.h"
#include "Game/Features/Rewards/RewardsCommands.h"

namespace Testing
{
using namespace Game;

namespace
{
float SumNeeds(const ModelGame& model)
{
    return model.NeedHealth.Value + model.NeedMental.Value + model.NeedFood.Value;
}

// An offer that is none of the three classes tested is counted under "trait-offers".
const char* KindOf(const Offer& offer)
{
    if (dynamic_cast<const SimpleOffer*>(&offer))
        return "gift-offers";
    if (dynamic_cast<const DetailsOffer*>(&offer))
        return "details-offers";
    return dynamic_cast<const OrdersOffer*>(&offer) ? "orders-offers" : "trait-offers";
}
}

// The numbers are kept as they were, but the game and the applying offer are held by reference and
// pointer, so AddTo sees their later state. Both must outlive the score.
FrameScore::FrameScore(const GameHarness& game)
    : _game(game), _area(game.Model().Area.Area), _levels(CountLevels()),
      _activeOrdersCount(static_cast<int>(game.Model().Orders.ActiveOrders.size())),
      _isVanGoing(game.Model().Storage.VanSecsLeft > 0), _needsSum(SumNeeds(game.Model())),
      _applying(game.Service<FastOffersService>().FindApplying())
{
}

void FrameScore::AddTo(Tally& tally) const
{
    // Dropping zero and negative counts keeps a name out of the tally until its thing has happened
    // once.
    const auto add = [&](const char* name, int count) {
        if (count > 0)
            tally[name] += count;
    };

    const ModelGame& model = _game.Model();
    // The level sum covers the stands and upgrades of the current area, so sums from two areas
    // can't be compared. A frame that relocates counts as that alone.
    if (model.Area.Area != _area)
        return add("relocations", 1);

    add("repairs", CountRewards(ESource::Order));
    add("washes", CountRewards(ESource::Washing));
    // A trip counts in the frame that ends it: 0.5 seconds left before and 0 after adds 1.
    add("trips", _isVanGoing && model.Storage.VanSecsLeft <= 0);
    // Each level gained is a purchase, so a sum going from 14 to 16 adds 2.
    add("purchases", CountLevels() - _levels);
    // Adds 1 at most, and just when the needs together have risen; a fall in one is set against a
    // rise in another.
    add("need-options", SumNeeds(model) > _needsSum);
    if (WasOfferTaken())
        add(KindOf(*_applying), 1);
}

int FrameScore::CountLevels() const
{
    const ModelGame& model = _game.Model();
    const ConfigArea& area = _game.Configs().Areas.Areas.at(model.Area.Area);
    int sum = 0;
    for (const ConfigStand& stand : area.Stands)
        sum += model.Stands.DetailIdToLvl.At(stand.DetailId->Raw);
    for (const ConfigUpgrade& upgrade : area.Upgrades)
        sum += model.Upgrades.IdToLvl.At(upgrade.Id);
    // Techs are summed over the whole config and not by area.
    for (const ConfigTech& tech : _game.Configs().Techs.All)
        sum += model.Techs.IdToLvl.At(tech.Id);
    return sum;
}

// Those that the frame has ordered, and the next one will pay.
int FrameScore::CountRewards(ESource source) const
{
    int count = 0;
    for (const RewardGrantCmd& cmd : _game.Ctx().VeskPools().GetNfSignalRead<RewardGrantCmd>())
        count += cmd.Source == source;
    return count;
}

bool FrameScore::WasOfferTaken() const
{
    // An offer that stops applying may just have been closed. It counts as taken when it left a
    // trace: it is active now, a reward from an offer is waiting, or there are more active orders
    // than before.
    return _applying && !_applying->IsApplying() &&
           (_applying->IsActive() || CountRewards(ESource::FastOffer) > 0 ||
            std::ssize(_game.Model().Orders.ActiveOrders) > _activeOrdersCount);
}
}
