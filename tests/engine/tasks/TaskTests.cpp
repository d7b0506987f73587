/*
 * Runs coroutine tasks on a scheduler whose clock the test moves by hand. Step plays one frame of
 * a quarter second: the clock advances, Update resumes the tasks that are due, and EndFrame
 * resumes those waiting for the end of the frame. The tasks leave numbers in Marks, which show who
 * resumed and in what order.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Scheduler.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Engine
{
namespace
{
using testing::ElementsAre;
using testing::StartsWith;

struct Tasks : testing::Test
{
    // The clock moves first, so that Update already sees the new time: a delay of 0.5 ends in the
    // second step.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            Clock.Advance(0.25f);
            Loop.Update();
            Loop.EndFrame();
        }
    }

    Task<int> Answer(float delay)
    {
        co_await Loop.Delay(delay);
        co_return 42;
    }

    // Adds the awaited 42 to the mark, so 100 is stored as 142 and 0 as 42.
    Task<> Note(float delay, int mark) { Marks.push_back(mark + co_await Answer(delay)); }

    Task<> Fail()
    {
        co_await Loop.NextFrame();
        throw std::runtime_error("broken");
    }

    std::ostringstream Output;
    Log Console{Output};
    Time Clock;
    Scheduler Loop{Clock, Console};
    std::vector<int> Marks;
};

TEST_F(Tasks, DelaysCountScaledTimeAndResultsReachTheAwaiter)
{
    Loop.Forget(Note(1, 100));
    Loop.Forget(Note(0.5f, 0));
    Clock.SetScale(0);
    Step(10);
    EXPECT_TRUE(Marks.empty());

    Clock.SetScale(1);
    Step(3);
    EXPECT_THAT(Marks, ElementsAre(42));
    Step();
    EXPECT_THAT(Marks, ElementsAre(42, 142));
}

TEST_F(Tasks, ConditionsAreTestedAtTheUpdateAndTheEndOfTheFrameComesAfterIt)
{
    bool isReady = false;
    // The closure has a name because a coroutine lambda reaches its captures through the closure
    // object, which must outlive the last resume.
    const auto run = [&]() -> Task<> {
        const auto condition = [&] { return isReady; };
        co_await Loop.Until(condition);
        Marks.push_back(1);
        co_await Loop.EndOfFrame();
        Marks.push_back(2);
    };
    const Task<> task = run();
    Step(3);
    isReady = true;
    EXPECT_TRUE(Marks.empty());
    Loop.Update();
    EXPECT_THAT(Marks, ElementsAre(1));
    Loop.EndFrame();
    EXPECT_THAT(Marks, ElementsAre(1, 2));
    EXPECT_TRUE(task.IsDone());
}

TEST_F(Tasks, DroppingATaskCancelsItAndWhatItAwaits)
{
    Task<> task = Note(0.5f, 0);
    Step();
    // The assignment drops the first task after 0.25 of its 0.5 seconds, together with the Answer
    // it awaits. Had it lived on, 42 would stand before 142.
    task = Note(0.5f, 100);
    Step(5);
    EXPECT_THAT(Marks, ElementsAre(142));
}

TEST_F(Tasks, ATaskThatCancelsItselfRunsToItsNextWaitAndOneCancelledInTheSameFrameNeverResumes)
{
    Task<> first;
    Task<> second;
    const auto run = [&]() -> Task<> {
        // This wait lets both variables be assigned before the body cancels them.
        co_await Loop.NextFrame();
        // Cancelling the running task does not cut it off here: 1 is still stored, and the next
        // wait is the one that never returns. The second task is due in this same frame, but is
        // cancelled before its turn.
        first.Cancel();
        second.Cancel();
        Marks.push_back(1);
        co_await Loop.NextFrame();
        Marks.push_back(2);
    };
    first = Loop.Watch(run());
    second = Note(0, 0);
    Step(3);
    EXPECT_THAT(Marks, ElementsAre(1));
}

TEST_F(Tasks, AStoredTaskOutlivesACancelledAwaiter)
{
    Task<int> answer = Answer(0.5f);
    // Awaits a named task, which the awaiter does not own, so cancelling the awaiter leaves the
    // answer running. In the test of dropping, the awaited task is a temporary and goes with its
    // awaiter.
    const auto run = [&]() -> Task<> { Marks.push_back(co_await answer); };
    run().Cancel();
    Step(2);
    EXPECT_TRUE(Marks.empty());
    EXPECT_EQ(answer.TakeResult(), 42);
}

TEST_F(Tasks, AnExceptionThatNobodyAwaitsReachesTheLogWithItsTrace)
{
    std::vector<LogMessage> messages;
    // The subscription is kept in a variable for as long as messages are wanted.
    const Subscription listening = Console.EvMessage.Subscribe([&](const LogMessage& m) { messages.push_back(m); });
    // The exception passes through two coroutines, yet must be logged once, with the trace in the
    // message.
    const auto run = [&]() -> Task<> { co_await Fail(); };
    Loop.Forget(run());
    Step();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Kind, ELogKind::Exception);
    EXPECT_THAT(messages[0].StackTrace, StartsWith("  at "));
    EXPECT_THAT(Output.str(), StartsWith("[Exception] broken\n"));
}
}
}
