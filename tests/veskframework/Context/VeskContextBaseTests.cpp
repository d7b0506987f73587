/*
 * Drives a context through its lifecycle and compares the calls its systems receive with an
 * expected string. Each probe reaches the journal through an injected service, which took it from
 * the init data, so the log also depends on injection having worked. The fixture fills the groups
 * before Init, and a requested switch is carried out by the next Run. The last test works on a
 * group directly, without a whole context.
 */
#include "veskframework/Context/VeskContextBase.h"

#include "veskframework/ErrorOf.h"
#include "veskframework/Systems/VeskSystem.h"

#include <gmock/gmock.h>

#include <utility>

namespace Vesk
{
namespace
{
// Records every lifecycle call and makes the one named in FailAt throw.
struct Journal : IVeskServicesInitData, IVeskSystemsInitData
{
    void Record(const std::string& call)
    {
        // The call is written down before it can fail, so the log also shows the one that threw.
        Calls += (Calls.empty() ? "" : " ") + call;
        if (call == FailAt)
            throw std::runtime_error(call + " failed");
    }

    std::string Calls;
    std::string FailAt;
};

struct PingEv : IVeskEntrySignal
{
};

class JournalService final : public VeskServiceBase
{
public:
    Journal* TheJournal = nullptr;

private:
    void InitImpl(IVeskServicesInitData& initData, IVeskServicesContext&) override
    {
        TheJournal = &dynamic_cast<Journal&>(initData);
    }
};

template <char Name>
class Probe final : public IVeskInitSystem, public IVeskResumeSystem, public IVeskRunSystem, public IVeskPauseSystem
{
public:
    // Under the sanitizers this shows that services and pools outlive the systems.
    ~Probe() override
    {
        // A probe that was never injected has no service to record through and no signal to write.
        if (!_service)
            return;
        _pingEv->Add();
        Record("~");
    }

    void Init(IVeskSystemsInitData&) override { Record("init"); }
    void Resume(IVeskSystemsInitData&) override { Record("resume"); }
    void Run() override { Record("run"); }
    void Pause() override { Record("pause"); }

private:
    // Appends the template letter, so Init of Probe<'A'> is logged as "initA". FailAt must have
    // the same form to match.
    void Record(const std::string& call) { _service->TheJournal->Record(call + Name); }

    IVeskSignalWrite<PingEv>* _pingEv = nullptr;
    JournalService* _service = nullptr;
    VESK_INJECT(Probe, _pingEv, _service);
};

// Implements no lifecycle interface, so it shows that a group may hold a system that receives no
// calls.
struct IdleSystem final : IVeskSystem
{
};

// Reads and writes the same signal and so has to precede itself, which makes the ordering fail.
struct EchoSystem final : IVeskSystem
{
    IVeskSignalRead<PingEv>* Read = nullptr;
    IVeskSignalWrite<PingEv>* Write = nullptr;
    VESK_INJECT(EchoSystem, Read, Write);
};

template <class... TSystems>
struct Feature final : VeskFeatureBase
{
    Feature() { AddSystems<TSystems...>(); }
};

// The lists are public so that a test can change them, which it does before Init.
struct TestCtx final : VeskContextBase
{
    const VeskFeaturesGroups& FeaturesGroups() const override { return Groups; }
    const VeskFeatures* BackgroundFeatures() const override { return &Background; }

    VeskFeatures Background;
    VeskFeaturesGroups Groups;
};

// Group 0 holds A and B, group 1 holds C.
class FrameworkContext : public testing::Test
{
protected:
    FrameworkContext()
    {
        _vesk->Groups[0] = MakeFeatures<Feature<Probe<'A'>, IdleSystem>, Feature<Probe<'B'>>>();
        _vesk->Groups[1] = MakeFeatures<Feature<Probe<'C'>>>();
    }

    void Init() { _vesk->Init(_journal, _journal); }

    // The calls of one frame, followed by its error if it had one.
    std::string Run()
    {
        _journal.Calls.clear();
        try
        {
            _vesk->Run();
        }
        catch (const std::runtime_error& error)
        {
            // The calls made before the error stay in front of it. An exception that is not a
            // runtime_error passes through to the test.
            _journal.Calls += std::string("! ") + error.what();
        }
        return _journal.Calls;
    }

    std::string SwitchTo(std::optional<int> groupId)
    {
        _vesk->RequestFeaturesGroupSwitchOnNextRun(groupId);
        return Run();
    }

    void Ping() { _vesk->Pools().GetSignalWrite<PingEv>().Add(); }
    int Pings() { return _vesk->Pools().GetSignalRead<PingEv>().Count(); }

    // Declared before the context and so destroyed after it, because the probes still write to the
    // journal from their destructors.
    Journal _journal;
    std::unique_ptr<TestCtx> _vesk = std::make_unique<TestCtx>();
};

TEST_F(FrameworkContext, GroupsAreInitedOnceThenPausedAndResumed)
{
    Init();
    EXPECT_EQ(_journal.Calls, "");
    EXPECT_EQ(Run(), "");

    // The request made by the next line replaces this one before any frame runs, so group 1 is not
    // inited yet.
    _vesk->RequestFeaturesGroupSwitchOnNextRun(1);
    EXPECT_EQ(SwitchTo(0), "initA initB resumeA resumeB runA runB");
    EXPECT_EQ(SwitchTo(0), "runA runB");
    EXPECT_EQ(SwitchTo(1), "pauseA pauseB initC resumeC runC");
    EXPECT_EQ(_vesk->ActiveFeaturesGroupId(), 1);
    EXPECT_EQ(SwitchTo(0), "pauseC resumeA resumeB runA runB");
    EXPECT_EQ(SwitchTo(std::nullopt), "pauseA pauseB");
    EXPECT_EQ(_vesk->ActiveFeaturesGroupId(), std::nullopt);

    // With no active group the frame calls no system, yet it still clears the signals.
    Ping();
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(Pings(), 0);
}

TEST_F(FrameworkContext, OnlyARealSwitchClearsTheEntityWorld)
{
    Init();
    SwitchTo(0);
    const VeskEnt ent = _vesk->GetEcs().CreateEnt();

    // Asking for the group that is already active is not a switch, so the entity stays.
    SwitchTo(0);
    EXPECT_TRUE(_vesk->GetEcs().IsEntAlive(ent));
    SwitchTo(1);
    EXPECT_FALSE(_vesk->GetEcs().IsEntAlive(ent));
}

TEST_F(FrameworkContext, BackgroundSystemIsOneObjectAtTheHeadOfEveryGroup)
{
    _vesk->Background = MakeFeatures<Feature<Probe<'Z'>>>();
    Init();

    EXPECT_EQ(SwitchTo(1), "initZ initC resumeZ resumeC runZ runC");
    // The four are Z, A, the idle system and B.
    EXPECT_EQ(_vesk->GetAllSystems(0).size(), 4u);
    EXPECT_EQ(_vesk->GetAllSystems(0).front(), _vesk->GetAllSystems(1).front());
    EXPECT_THROW(_vesk->GetAllSystems(2), std::out_of_range);
}

TEST_F(FrameworkContext, InitRefusesASystemListedTwice)
{
    // Group 0 already lists this system type, so it is refused even though the second one sits in
    // another group.
    _vesk->Groups[2] = MakeFeatures<Feature<Probe<'A'>>>();

    EXPECT_THROW(Init(), std::invalid_argument);
}

TEST_F(FrameworkContext, InitReportsAnOrderingFailureInFull)
{
    // A list with a single system passes even if that system depends on itself, so D is needed to
    // make the order fail.
    _vesk->Groups[2] = MakeFeatures<Feature<Probe<'D'>, EchoSystem>>();

    EXPECT_EQ(ErrorOf([&] { Init(); }), "failed to order\ndesc: \nsystems priority: 0\ntype: self-cyclic\nEchoSystem");
}

TEST_F(FrameworkContext, SwitchToAnUnknownGroupFailsOnceAndLeavesNoneActive)
{
    Init();
    SwitchTo(1);

    // The old group is paused before the missing one is noticed. The unknown id is still kept as
    // the active one, and the following frame runs nothing and reports nothing.
    EXPECT_EQ(SwitchTo(7), "pauseC! group 7 does not exist");
    EXPECT_EQ(_vesk->ActiveFeaturesGroupId(), 7);
    EXPECT_EQ(Run(), "");
}

TEST_F(FrameworkContext, FailedInitLeavesTheGroupInactive)
{
    Init();
    _journal.FailAt = "initA";

    EXPECT_EQ(SwitchTo(0), "initA! initA failed");
    // The next frame does not try the init again: FailAt is still set, yet "initA" is not logged.
    // It finds a group that was never resumed and throws.
    EXPECT_EQ(Run(), "! Group is inactive!");
}

TEST_F(FrameworkContext, FailedRunKeepsTheSignalsOfItsFrame)
{
    Init();
    SwitchTo(0);
    Ping();
    _journal.FailAt = "runA";
    EXPECT_EQ(Run(), "runA! runA failed");
    // The exception leaves Run before the signals are cleared, so the ping is still there for the
    // next frame, which clears it when it completes.
    EXPECT_EQ(Pings(), 1);

    _journal.FailAt.clear();
    EXPECT_EQ(Run(), "runA runB");
    EXPECT_EQ(Pings(), 0);
}

TEST_F(FrameworkContext, SystemsMayUseServicesAndPoolsWhileTheyAreDestroyed)
{
    Init();
    _vesk.reset();

    // Group 1 was never made active, so its probe can log this only because Init has already
    // injected it.
    EXPECT_THAT(_journal.Calls, testing::HasSubstr("~C"));
}

TEST(VeskSystemsGroup, RefusesCallsOutOfTurn)
{
    IVeskSystemsInitData initData;
    IdleSystem system;
    VeskSystemsContext systems(initData, nullptr);
    VeskSystemsGroup& group = systems.AddGroup(3);
    EXPECT_EQ(ErrorOf([&] { systems.AddGroup(3); }), "Group with id 3 already exists.");
    EXPECT_EQ(ErrorOf([&] { group.RunSystems(); }), "Group is not inited!");

    // Initing closes the group to new systems but does not make it active, so a pause is still
    // refused until ResumeSystems is called.
    group.TryInitSystems(initData);
    EXPECT_EQ(ErrorOf([&] { group.AddSystem(system); }),
              "Impossible to add system if systems of the group is already inited.");
    EXPECT_EQ(ErrorOf([&] { group.PauseSystems(); }), "Group is already inactive!");

    group.ResumeSystems(initData);
    EXPECT_EQ(ErrorOf([&] { group.ResumeSystems(initData); }), "Group is already active!");
}
}
}
