/*
 * Checks when a services context initialises its services, using numbered services whose behaviour
 * each test scripts. GetLazy gives a handle without initialising; Get on the context or the handle
 * initialises on first use, and FinalizeInit does the same for handles still waiting. The trace
 * opens a bracket when an InitImpl starts and closes it when it returns, so it shows nesting,
 * order and an init cut off by a throw.
 */
#include "veskframework/Services/VeskServicesContext.h"

#include "veskframework/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace Garage::inline Staff
{
// What each numbered service does in its InitImpl, and a trace of when it did.
struct Script : Vesk::IVeskServicesInitData
{
    std::map<int, std::function<void(Vesk::IVeskServicesContext&)>> OnInit;
    std::string Trace;
};

template <int Number>
class Service final : public Vesk::VeskServiceBase
{
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override
    {
        auto& script = dynamic_cast<Script&>(initData);
        script.Trace += '(' + std::to_string(Number);
        // Looking up a number with no script inserts an empty function, which is skipped. A nested
        // service may insert while an outer script runs, and std::map keeps the running function
        // in place.
        if (script.OnInit[Number])
            script.OnInit[Number](services);
        script.Trace += ')';
    }
};

namespace
{
using Vesk::ErrorOf;

template <int Number>
void Link(Vesk::IVeskServicesContext& services)
{
    services.GetLazy<Service<Number>>();
}

template <int Number>
void Use(Vesk::IVeskServicesContext& services)
{
    services.GetLazy<Service<Number>>().Get();
}

class Services : public testing::Test
{
protected:
    Script _script;
    Vesk::VeskServicesContext _services{_script};
};

TEST_F(Services, EveryRouteLeadsToOneInstanceInitialisedOnFirstUse)
{
    const auto lazy = _services.GetLazy<Service<1>>();
    EXPECT_EQ(_script.Trace, "");

    const Service<1>* service = &_services.Get<Service<1>>();
    EXPECT_EQ(_script.Trace, "(1)");
    EXPECT_EQ(&lazy.Get(), service);
    EXPECT_EQ(&_services.GetLazy<Service<1>>().Get(), service);
    _services.FinalizeInit();
    EXPECT_EQ(_script.Trace, "(1)");
}

TEST_F(Services, UsedHandleInitialisesNestedAndStoredHandlesWaitForFinalize)
{
    _script.OnInit[1] = [](auto& services) { Link<4>(services), Use<2>(services), Link<3>(services); };
    // Service 2 may ask for a handle to 1 while 1 is still initialising, because it does not use
    // it.
    _script.OnInit[2] = Link<1>;

    _services.Get<Service<1>>();
    EXPECT_EQ(_script.Trace, "(1(2))");
    _services.FinalizeInit();
    EXPECT_EQ(_script.Trace, "(1(2))(4)(3)");
}

TEST_F(Services, CycleNamesTheServiceThatStartedItAndLeavesItUnusable)
{
    _script.OnInit = {{1, Use<2>}, {2, Use<1>}};
    const auto get = [&] { _services.Get<Service<1>>(); };
    const std::string message =
        "services Garage.Staff.Service<1> is already initing, perhaps, there is some cycling dependencies in init";

    EXPECT_EQ(ErrorOf(get), message);
    // The second call fails alike and adds nothing to the trace, so no init is run again.
    EXPECT_EQ(ErrorOf(get), message);
    EXPECT_EQ(_script.Trace, "(1(2");
}

TEST_F(Services, FinalizeFailsWhenAServiceAsksForANewOne)
{
    _script.OnInit[1] = Link<2>;
    Link<1>(_services);

    EXPECT_THROW(_services.FinalizeInit(), std::logic_error);
    EXPECT_EQ(_script.Trace, "(1)");
}

TEST_F(Services, HandleThatWasNeverAssignedThrows)
{
    EXPECT_THROW(Vesk::VeskServiceLazy<Service<1>>().Get(), std::logic_error);
}
}
}
