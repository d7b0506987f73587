/*
 * Builds one offer object for each entry in the area's config, picks the next one to start by
 * weighted chance and counts down to it. The offers are owned by one list, and the other list and
 * the map hold plain pointers into it. Both the configs and the intervals come from the current
 * area, so ResetOffers must follow a change of area before any offer is looked up.
 */
#include "Game/Features/FastOffers/FastOffersService.h"

#include "Game/Contexts/ICtxForServices.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Van/VanService.h"
#include "Game/Helpers/MiscExtensions.h"
#include "veskframework/Common/VeskTypeName.h"

#include <stdexcept>

namespace Game::inline Features::inline FastOffers
{
namespace
{
// The config's dynamic type selects the offer class. A new kind of config needs its own branch
// here, or building the area's offers throws.
std::unique_ptr<Offer> CreateOffer(const ConfigFastOffer& config, const OfferLinks& links)
{
    if (const auto* simple = dynamic_cast<const ConfigFastOfferSimple*>(&config))
        return std::make_unique<SimpleOffer>(*simple, links);
    if (const auto* details = dynamic_cast<const ConfigFastOfferDetails*>(&config))
        return std::make_unique<DetailsOffer>(*details, links);
    if (const auto* orders = dynamic_cast<const ConfigFastOfferOrders*>(&config))
        return std::make_unique<OrdersOffer>(*orders, links);
    if (const auto* tempTrait = dynamic_cast<const ConfigFastOfferTempTrait*>(&config))
        return std::make_unique<TempTraitOffer>(*tempTrait, links);
    throw std::invalid_argument(Vesk::TypeName(typeid(config)) + " is not supported");
}

bool CanStart(const Offer& offer)
{
    // An offer must be fully idle to start, so a temporary trait that is still running is not
    // offered again until it expires.
    return !offer.IsOffering() && !offer.IsApplying() && !offer.IsActive() && offer.CanGenerateContent();
}
}

void FastOffersService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services)
{
    // Filled before ResetOffers, which reads the area from it. The offers keep a reference to this
    // member instead of a copy.
    _links = {
        .Random = &ICtxForServices::From(initData).Random(),
        .Area = services.GetLazy<AreaService>(),
        .Rewards = services.GetLazy<RewardsService>(),
        .Stands = services.GetLazy<StandsService>(),
        .Storage = services.GetLazy<StorageService>(),
        .Van = services.GetLazy<VanService>(),
        .Orders = services.GetLazy<OrdersService>(),
    };
    ResetOffers();
}

// Uses no link but the area's: this runs while the traits start, and most other services wait for the traits.
void FastOffersService::ResetOffers()
{
    // The plain pointers are dropped together with the offers they point to, so none is left
    // dangling.
    _configs.clear();
    _configToOffer.Clear();
    _tempTraitOffers.clear();
    _offers.clear();
    for (const auto& entry : _links.Area->Config().FastOffers)
    {
        Offer* offer = _offers.emplace_back(CreateOffer(*entry.Config, _links)).get();
        _configs.push_back(entry.Config);
        _configToOffer.Add(entry.Config, offer);
        if (auto* tempTrait = dynamic_cast<TempTraitOffer*>(offer))
            _tempTraitOffers.push_back(tempTrait);
    }
}

Offer* FastOffersService::FindApplying() const
{
    for (const auto& offer : _offers)
    {
        if (offer->IsApplying())
            return offer.get();
    }
    return nullptr;
}

const ConfigFastOffer* FastOffersService::GetNextConfig()
{
    _tempChances.clear();
    // An offer that can't start gets a chance of 0 instead of being left out, which keeps the
    // indices in step with _configs. Chances of 2, 3 and 5 with the last one blocked become 2, 3
    // and 0, and the trim below leaves 2 and 3.
    for (const auto& entry : _links.Area->Config().FastOffers)
        _tempChances.push_back(CanStart(GetOffer(*entry.Config)) ? entry.Chance : 0);

    // A draw of exactly the whole sum falls on the last entry, which therefore must be one that can start.
    while (!_tempChances.empty() && _tempChances.back() <= 0)
        _tempChances.pop_back();
    if (_tempChances.empty())
        return nullptr;
    return _configs[MiscExtensions::GetRandomIdxInWeightedSpread(_tempChances, *_links.Random)];
}

bool FastOffersService::TryPopSecsBeforeNextOffer(float secs)
{
    // The countdown begins at 0, so the first call already reports an offer as due. Time past the
    // end is dropped: with 5 seconds left, a step of 6 starts a whole new interval.
    _secsBeforeNextOffer -= secs;
    if (_secsBeforeNextOffer > 0)
        return false;

    // The range depends on the area's progress at this moment, and later progress does not alter a
    // countdown already drawn.
    const auto [min, max] = _links.Area->Config().GetFastOffersInterval(_links.Area->Progress());
    _secsBeforeNextOffer = _links.Random->Float(min, max);
    return true;
}
}
