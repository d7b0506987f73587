/*
 * Plays five games of 3000 frames with randomly chosen commands and checks after every frame that
 * the state still holds together. SendAnyCommand builds a list of possible actions and runs one of
 * them, often with an id or a config that does not fit the current state. The game has to ignore
 * such commands, not throw. At the end of each game the area must be the second, which shows that
 * play got as far as a relocation.
 */
#include "Game/Features/Ads/AdsCommands.h"
#include "Game/Features/Area/AreaCommands.h"
#include "Game/Features/FastOffers/FastOffersCommands.h"
#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/Icons/IconsCommands.h"
#include "Game/Features/Needs/NeedsCommands.h"
#include "Game/Features/Screens/ScreensService.h"
#include "Game/Features/SimulationTest.h"
#include "Game/Features/Staff/StaffService.h"
#include "Game/Features/Van/VanCommands.h"
#include "Game/Helpers/MiscExtensions.h"
#include "Game/UI/Orders/UiOrdersActiveScreen.h"
#include "Game/UI/Orders/UiOrdersPendedScreen.h"
#include "Game/UI/Shop/UiShopScreen.h"
#include "Game/UI/Storage/UiStorageScreen.h"

namespace Game
{
namespace
{
// Sends several commands a frame, with no regard to whether what they name is still there.
class RandomCommandsTest : public SimulationTest
{
protected:
    // The result is a reference into the list, so the list has to outlive its use. The configs do,
    // which is why the address of a detail can be passed on.
    const auto& Any(const auto& items) { return MiscExtensions::GetRandom(items, _random); }
    // The upper bound is not drawn, so this reaches from the id not yet given out down to 11 below
    // it. With a next id of 5 that is 5 to -6, which mixes live, finished and impossible orders.
    int AnyOrderId() { return Model().Orders.NextOrderId - _random.Int(0, 12); }
    // An empty list has nothing to pick from, so -1 stands in as an id that no order has.
    int AnyActiveOrderId() { return Orders().ActiveOrdersIds().empty() ? -1 : Any(Orders().ActiveOrdersIds()); }

    void CloseScreen()
    {
        if (const auto shown = Service<ScreensService>().TopShownScreen())
            Send<ScreenHideCmd>().Set(*shown);
    }

    void HurryNextOffer()
    {
        auto& offers = Service<FastOffersService>();
        offers.TryPopSecsBeforeNextOffer(offers.SecsBeforeNextOffer() / 2);
    }

    void SendAnyCommand()
    {
        const ConfigsCtx& configs = _content.Configs;
        // The area is drawn afresh and need not be the current one, so stands and upgrades of the
        // other area are tried too.
        const ConfigArea& area = Area(_random.Int(1, 3));
        const std::array<std::type_index, 4> screens{typeid(UiOrdersActiveScreen), typeid(UiOrdersPendedScreen),
                                                     typeid(UiStorageScreen), typeid(UiShopScreen)};
        // The lambdas refer to locals of this method, which is sound because the chosen one runs
        // before it returns.
        const std::vector<std::function<void()>> commands{
            [&] { Send<OrderTakeCmd>().Set(AnyOrderId()); },
            [&] { Send<OrderCancelCmd>().Set(AnyOrderId()); },
            [&] { Send<OrderRepairStartCmd>().Set(AnyOrderId(), false); },
            [&] { Send<OrderRepairStartCmd>().Set(AnyActiveOrderId(), _random.Value() < 0.5f); },
            [&] { Send<VanCargoAddCmd>().Set(AnyOrderId()); },
            [&] { Send<VanCargoAddCmd>().Set(Any(configs.AllDetailIds), EVanCargoAddMode::Max); },
            [&] { Send<VanCargoRemoveCmd>().Set(&Any(configs.AllDetailIds)); },
            [&] { Send<VanSendCmd>(); },
            [&] { Send<StandPurchaseCmd>().Set(Any(area.Stands)); },
            [&] { Send<UpgradePurchaseCmd>().Set(Any(area.Upgrades)); },
            [&] { Send<TechPurchaseCmd>().Set(Any(configs.Techs.All)); },
            [&] { Send<NeedOptionApplyCmd>().Set(_random.Int(0, static_cast<int>(configs.Needs.Options.size()))); },
            [&] { Send<AreaChangeCmd>(); },
            [&] { Send<IconTapCmd>().Set(Any(configs.AllOffers)->Id); },
            [&] { Send<FastOfferApplyCmd>().Set(*Any(configs.AllOffers), false); },
            [&] { Send<AdRewardedStartCmd>().Set(EAdId::FastOffer, nullptr); },
            [&] { Send<ScreenShowCmd>().Set(Any(screens), true); },
            [&] { CloseScreen(); },
            [&] { HurryNextOffer(); },
        };
        Any(commands)();
    }

    void ExpectSoundState()
    {
        // A failed ASSERT leaves this method only; the frame loop stops because it asks HasFailure
        // itself.
        ASSERT_GE(Model().Ms, 0);
        ASSERT_GE(Model().Mh, 0);
        for (const auto& [raw, count] : Model().Storage.DetailIdToCount)
            ASSERT_GE(count, 0) << raw;

        const auto& staff = Service<StaffService>();
        const auto repairsCount = std::ranges::count(Model().Orders.ActiveOrders, true, &ModelOrder::IsRepairing);
        // The player counts as one more repairer, so one busy apprentice and a busy player must
        // match exactly two running repairs.
        ASSERT_EQ(staff.CountBusy() + staff.IsPlayerBusy(), repairsCount);

        const Offer* offer = Service<FastOffersService>().FindApplying();
        // An offer being applied needs a screen on show, except while it is still opening.
        ASSERT_TRUE(!offer || offer->IsOpening() || Service<ScreensService>().IsAnyScreenShown());
    }

    // The fixed seed repeats the same choices in every run. The generator is not reset between the
    // five games, so each goes on from where the last one stopped.
    Engine::Random _random{1};
};

TEST_F(RandomCommandsTest, NothingThrowsAndTheStateStaysSoundThroughARelocation)
{
    for (int number = 1; number <= 2; ++number)
        for (auto& entry : Area(number).FastOffers)
            entry.Chance = 1;

    for (int game = 0; game < 5; ++game)
    {
        Start(SaveAt({.Ms = 1000}));
        for (int frame = 0; frame < 3000 && !HasFailure(); ++frame)
        {
            for (int count = _random.Int(0, 5); count > 0; --count)
                SendAnyCommand();
            // Without this income of 300 every 100 frames, purchases could dry up long before the
            // relocation.
            if (frame % 100 == 0)
                _game->SetMoney(Model().Ms + 300);
            _game->Step();
            ExpectSoundState();
        }
        ASSERT_EQ(Model().Area.Area, 2);
    }
}
}
}
