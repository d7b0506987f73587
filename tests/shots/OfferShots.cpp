/*
 * Describes shots of the fast offers, as icons at the side and as opened screens. Most entries
 * just open an offer by its id on a suitable save. The others go further and fill the open screen
 * with chosen contents, since what the game itself would draw need not show the case wanted.
 */
#include "Game/UI/FastOffers/UiFastOfferDetailsScreen.h"
#include "Game/UI/FastOffers/UiFastOfferOrdersScreen.h"
#include "shots/Shot.h"
#include "support/Offers.h"

namespace Testing
{
namespace
{
using namespace Game;

// The area that lists the most offers.
ModelsCtx HarbourSave(const ConfigsCtx& configs)
{
    return SaveAt(configs, {.Area = 2, .Progress = 0.5f, .Ms = 50'000});
}

ModelsCtx LateSave(const ConfigsCtx& configs)
{
    return SaveAt(configs, {.Area = 4, .Progress = 0.9f});
}

auto Open(const char* id)
{
    return [id](GameHarness& game) { OpenOffer(game, id); };
}

void FillTheSide(GameHarness& game)
{
    // This offer is opened and purchased first, then the remaining ones are put out around it. The
    // loop skips its id so that it is not put out again.
    OpenOffer(game, "green_wave");
    game.Tap("Purchase");
    for (const ConfigFastOffer* offer : game.Service<FastOffersService>().Configs())
        if (offer->Id != "green_wave")
            PutOutOffer(game, offer->Id);
}

void OpenLargestBundle(GameHarness& game)
{
    OpenOffer(game, "wholesale");
    RewardList rewards;
    // One reward for each kind up to the maximum, with amounts of 8, 10, 12 and so on. The call to
    // at() throws if the configs have fewer details than that.
    for (int i = 0; i < ConfigStorage::MAX_DETAIL_KINDS; ++i)
        rewards.push_back(std::make_shared<RewardDescDetailFixed>(game.Configs().AllDetailIds.at(i), 8 + 2 * i));

    auto& screen = game.Screen<UiFastOfferDetailsScreen>();
    // The screen keeps its own config and only the values shown are replaced. The cast to a
    // reference throws if another type of offer is open.
    screen.Set(dynamic_cast<const ConfigFastOfferDetails&>(*screen.Config()), 0.6f, 888'800, rewards);
}

void SelectAdOrder(GameHarness& game)
{
    OpenOffer(game, "special_clients");
    auto& screen = game.Screen<UiFastOfferOrdersScreen>();
    screen.Set(dynamic_cast<const ConfigFastOfferOrders&>(*screen.Config()), false, true);
    // Tapped after Set, so the selection is made on the new contents.
    game.Tap("Option2");
}

const ShotList SHOTS{
    {.Name = "offer-icons", .Save = HarbourSave, .Play = FillTheSide},
    {.Name = "offer-gift", .Play = Open("tip")},
    {.Name = "offer-gift-ad", .Save = LateSave, .Play = Open("sponsor")},
    {.Name = "offer-details", .Save = HarbourSave, .Play = Open("clearance")},
    {.Name = "offer-details-late", .Save = LateSave, .Play = OpenLargestBundle},
    {.Name = "offer-orders", .Play = Open("special_clients")},
    {.Name = "offer-orders-ad", .Save = LateSave, .Play = SelectAdOrder},
    {.Name = "offer-boost-van", .Save = HarbourSave, .Play = Open("green_wave")},
    {.Name = "offer-boost-income", .Play = Open("rush_hour")},
    {.Name = "offer-boost-repairs", .Play = Open("pit_crew")},
    {.Name = "offer-boost-washing", .Play = Open("mud_season")},
    {.Name = "offer-boost-customers", .Save = LateSave, .Play = Open("radio_spot")},
};
}
}
