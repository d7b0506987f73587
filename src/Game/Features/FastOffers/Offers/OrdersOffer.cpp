/*
 * Generates two temporary orders to choose from, clearing away the previous pair first.
 */
#include "Game/Features/FastOffers/Offers/OrdersOffer.h"

#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Helpers/MiscExtensions.h"

namespace Game::inline Features::inline FastOffers
{
bool OrdersOffer::CanGenerateContent() const
{
    return _links.Orders->CanTakeOrder();
}

void OrdersOffer::GenerateContent()
{
    // An order that is no longer temporary is left alone, and only temporary leftovers are
    // removed.
    for (const int orderId : {_option1.OrderId, _option2.OrderId})
    {
        if (_links.Orders->IsTemp(orderId))
            _links.Orders->RemoveOrder(orderId);
    }
    _option1 = GenerateOption();
    _option2 = GenerateOption();
}

OrdersOffer::Option OrdersOffer::GenerateOption()
{
    const int idx = MiscExtensions::GetRandomIdxInWeightedSpread(_config.Chances, *_links.Random,
                                                                 &ConfigFastOfferOrders::LvlChancePair::Chance);
    const int topLvl = static_cast<int>(_links.Area->Config().OrderLvlChances.size()) - 1;
    // The first entry of Chances is the free one, and later ones ask for an ad. With four level
    // chances the top level is 3, so a LvlDelta of 1 asks for level 4.
    return {.IsAd = idx > 0, .OrderId = _links.Orders->AddTempOrder(topLvl + _config.Chances.at(idx).LvlDelta)};
}
}
