/*
 * Plays a small game through the whole framework and watches the money in the till. An order
 * becomes a served meal within one frame, which pays the price and leaves a tip that is added one
 * frame later. The systems are registered in the reverse of the expected order, so their real
 * order has to come from what they read and write and from one mark.
 */
#include "veskframework/Common/VeskTypeName.h"
#include "veskframework/Context/VeskContextBase.h"
#include "veskframework/Services/VeskServiceBase.h"
#include "veskframework/Systems/VeskSystem.h"

#include <gmock/gmock.h>

// A small game, written the way the real one is.
namespace Diner::inline Features::inline Meals
{
namespace
{
using testing::ElementsAre;

struct DinerCtx : Vesk::IVeskServicesInitData, Vesk::IVeskSystemsInitData
{
    int MealPrice = 7;
};

struct MealOrderCmd : Vesk::IVeskEntrySignal
{
    std::string Meal;
};

struct MealServedEv : Vesk::IVeskEntrySignal
{
    std::string Meal;
};

struct TipCmd : Vesk::IVeskEntryNfSignal
{
    int Amount = 0;
};

class MenuService;

class TillService final : public Vesk::VeskServiceBase
{
public:
    // Defined below MenuService, because the body needs the complete type.
    int MealPrice() const;

    int Money = 0;

private:
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    Vesk::VeskServiceLazy<MenuService> _menuService;
};

class MenuService final : public Vesk::VeskServiceBase
{
public:
    int MealPrice = 0;

private:
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext&) override
    {
        // The cast is to a reference, so init data of another type throws std::bad_cast instead of
        // giving a null pointer.
        MealPrice = dynamic_cast<DinerCtx&>(initData).MealPrice;
    }
};

int TillService::MealPrice() const
{
    return _menuService->MealPrice;
}

void TillService::InitImpl(Vesk::IVeskServicesInitData&, Vesk::IVeskServicesContext& services)
{
    // Only the handle is stored here. The price is read at each payment, so nothing depends on
    // MenuService having been inited first.
    _menuService = services.GetLazy<MenuService>();
}

class PaymentSystem final : public Vesk::IVeskRunSystem
{
public:
    void Run() override
    {
        for (const auto& ev : *_servedEv)
        {
            _tillService->Money += _tillService->MealPrice();
            // The tip is the length of the meal's name, so "soup" gives 4.
            _tipCmd->AddNf().Amount = static_cast<int>(ev.Meal.size());
        }
    }

private:
    Vesk::IVeskSignalRead<MealServedEv>* _servedEv = nullptr;
    Vesk::IVeskNfSignalWrite<TipCmd>* _tipCmd = nullptr;
    TillService* _tillService = nullptr;
    VESK_INJECT(PaymentSystem, _servedEv, _tipCmd, _tillService);
};

class KitchenSystem final : public Vesk::IVeskRunSystem
{
public:
    void Run() override
    {
        // At most one meal is served in a frame, however many orders are waiting.
        if (!_orderCmd->IsEmpty())
            _servedEv->Add().Meal = _orderCmd->GetAny().Meal;
    }

private:
    Vesk::IVeskSignalRead<MealOrderCmd>* _orderCmd = nullptr;
    Vesk::IVeskSignalWrite<MealServedEv>* _servedEv = nullptr;
    VESK_INJECT(KitchenSystem, _orderCmd, _servedEv);
};

class TipsSystem final : public Vesk::IVeskRunSystem
{
public:
    void Run() override
    {
        for (const auto& cmd : *_tipCmd)
            _tillService->Money += cmd.Amount;
    }

private:
    Vesk::IVeskNfSignalRead<TipCmd>* _tipCmd = nullptr;
    TillService* _tillService = nullptr;
    VESK_INJECT(TipsSystem, _tipCmd, _tillService);
    // A next-frame signal does not put its writer before its reader, so without this mark the
    // system would keep its first place in the list.
    VESK_ORDER(TipsSystem, Vesk::VeskAfterAll());
};

struct FeatureMeals final : Vesk::VeskFeatureBase
{
    FeatureMeals() { AddSystems<TipsSystem, PaymentSystem, KitchenSystem>(); }
};

class DinerVeskCtx final : public Vesk::VeskContextBase
{
public:
    DinerVeskCtx() { _groups[0] = Vesk::MakeFeatures<FeatureMeals>(); }

    const Vesk::VeskFeaturesGroups& FeaturesGroups() const override { return _groups; }

private:
    Vesk::VeskFeaturesGroups _groups;
};

class FrameFlow : public testing::Test
{
protected:
    FrameFlow()
    {
        _vesk.Pools().Get(_orderCmd);
        _vesk.Init(_ctx, _ctx);
        // The switch is carried out by the next Run, so the first frame of a test is the one that
        // activates the group.
        _vesk.RequestFeaturesGroupSwitchOnNextRun(0);
    }

    int MoneyAfterFrame()
    {
        _vesk.Run();
        return _vesk.Services().Get<TillService>().Money;
    }

    DinerCtx _ctx;
    DinerVeskCtx _vesk;
    Vesk::IVeskSignalWrite<MealOrderCmd>* _orderCmd = nullptr;
};

TEST_F(FrameFlow, SystemsRunInTheDerivedOrder)
{
    std::vector<std::string> names;
    for (const Vesk::IVeskSystem* system : _vesk.GetAllSystems(0))
        names.push_back(Vesk::BareTypeName(typeid(*system)));

    EXPECT_THAT(names, ElementsAre("KitchenSystem", "PaymentSystem", "TipsSystem"));
}

TEST_F(FrameFlow, CommandIsHandledInOneFrameAndItsNextFrameSignalInTheFollowing)
{
    // Uses up the activating frame, since an order written before it would be lost.
    ASSERT_EQ(MoneyAfterFrame(), 0);
    _orderCmd->Add().Meal = "soup";

    EXPECT_EQ(MoneyAfterFrame(), 7);
    // The meal paid 7 in the frame before, and its tip of 4 arrives now. The third frame adds
    // nothing, as no signal is left.
    EXPECT_EQ(MoneyAfterFrame(), 11);
    EXPECT_EQ(MoneyAfterFrame(), 11);
}

TEST_F(FrameFlow, SignalsWrittenBeforeTheFirstFrameAreDiscarded)
{
    _orderCmd->Add().Meal = "soup";
    _vesk.Pools().GetNfSignalWrite<TipCmd>().AddNf().Amount = 5;

    // Two frames are checked because a next-frame signal that survived would only show in the
    // second.
    EXPECT_EQ(MoneyAfterFrame(), 0);
    EXPECT_EQ(MoneyAfterFrame(), 0);
}
}
}
