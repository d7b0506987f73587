/*
 * Checks two kinds of signal pool: one whose entries are readable at once and gone at the next
 * frame, and one whose entries are parked until the next frame and last for that frame. Writer and
 * reader of a type share one pool in the context, and OnNextFrame moves both kinds on. In the
 * first kind, adds and removals made inside a loop take effect when the outermost loop ends,
 * whether it runs out, breaks or throws.
 */
#include "veskframework/ErrorOf.h"
#include "veskframework/Pools/VeskPoolsContext.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace Vesk
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

struct NoteEv : IVeskEntrySignal
{
    std::string Text;
    std::shared_ptr<int> Reward;
};

struct NoteCmd : IVeskEntryNfSignal
{
    std::string Text;
};

// Runs a loop of its own, so a call inside another loop opens a further level, and its end must
// not apply the changes the outer loop is still holding back.
template <class TReader>
std::vector<std::string> Texts(TReader& reader)
{
    std::vector<std::string> texts;
    for (const auto& entry : reader)
        texts.push_back(entry.Text);
    return texts;
}

// Starts with the entries a, b, c.
class SignalPool : public testing::Test
{
protected:
    SignalPool()
    {
        for (const char* text : {"a", "b", "c"})
            _write.Add().Text = text;
    }

    VeskPoolsContext _pools;
    IVeskSignalRead<NoteEv>& _read = _pools.GetSignalRead<NoteEv>();
    IVeskSignalWrite<NoteEv>& _write = _pools.GetSignalWrite<NoteEv>();
};

TEST_F(SignalPool, EntriesAreReadableUntilTheFrameBoundary)
{
    EXPECT_THAT(Texts(_read), ElementsAre("a", "b", "c"));
    EXPECT_EQ(_read.GetAny().Text, "a");

    _pools.OnNextFrame();
    EXPECT_TRUE(_read.IsEmpty());
    EXPECT_EQ(ErrorOf([&] { _read.GetAny(); }), "Signal is empty!");

    _pools.OnNextFrame();
    _write.Add();
    EXPECT_EQ(_read.Count(), 1);
    _pools.OnNextFrame();
    EXPECT_TRUE(_read.IsEmpty());
}

TEST_F(SignalPool, RecycledEntryIsCleanAndLetsGoOfWhatItHeld)
{
    const std::weak_ptr<int> reward = _read.GetAny().Reward = std::make_shared<int>();
    _pools.OnNextFrame();

    EXPECT_EQ(_write.Add().Text, "");
    EXPECT_TRUE(reward.expired());
}

TEST_F(SignalPool, AddsDuringALoopWaitForItsEndAndLeaveTheCurrentEntryInPlace)
{
    for (const NoteEv& ev : _read)
    {
        // Three passes of 20 adds give 60, and with the first three entries 63. The reference ev
        // stays in use after the adds, so they must not move the entry it refers to.
        for (int i = 0; i < 20; ++i)
            _write.Add().Text = ev.Text + "+";
        EXPECT_EQ(ev.Text.size(), 1u);
        EXPECT_THAT(Texts(_read), ElementsAre("a", "b", "c"));
        EXPECT_EQ(_read.Count(), 3);
    }

    const auto texts = Texts(_read);
    ASSERT_EQ(texts.size(), 63u);
    EXPECT_EQ(texts[3], "a+");
    EXPECT_EQ(texts[62], "c+");
}

TEST_F(SignalPool, RemovedEntryGoesOnceAndTheLastTakesItsPlace)
{
    std::string visited;
    for (const NoteEv& ev : _read)
    {
        visited += ev.Text;
        if (ev.Text != "a")
            continue;
        // The repeat must not count as a second removal. Afterwards c fills the gap left by a,
        // giving c, b.
        _read.Remove();
        _read.Remove();
    }
    EXPECT_EQ(visited, "abc");

    _write.Add().Text = "d";
    _write.Add().Text = "e";
    EXPECT_THAT(Texts(_read), ElementsAre("c", "b", "d", "e"));
}

TEST_F(SignalPool, NestedLoopsRemoveByLevel)
{
    for (const NoteEv& outer : _read)
    {
        for (const NoteEv& inner : _read)
        {
            if (outer.Text != "a" || inner.Text != "c")
                continue;
            // Level 0 is the outer loop's entry a, and no level means the innermost loop's c; both
            // go when the outer loop ends, leaving b.
            _read.Remove(0);
            _read.Remove();
            EXPECT_EQ(ErrorOf([&] { _read.Remove(2); }), "current max level is 1, but 2 passed");
            EXPECT_EQ(ErrorOf([&] { _read.Remove(-2); }), "current max level is 1, but -2 passed");
        }
        EXPECT_EQ(_read.Count(), 3);
    }
    EXPECT_THAT(Texts(_read), ElementsAre("b"));
}

TEST_F(SignalPool, RemoveNeedsALoopThatStandsOnAnEntry)
{
    EXPECT_THROW(_read.Remove(), std::out_of_range);

    // An iterator that has run to the end is still alive but stands on no entry, so Remove throws
    // as it does with no loop.
    auto loop = _read.begin();
    while (loop != _read.end())
        ++loop;
    EXPECT_THROW(_read.Remove(), std::out_of_range);
}

TEST_F(SignalPool, LoopLeftByBreakOrThrowStillEnds)
{
    for ([[maybe_unused]] const NoteEv& ev : _read)
    {
        _read.Remove();
        break;
    }
    EXPECT_EQ(_read.Count(), 2);

    const auto addThenFail = [&] {
        for ([[maybe_unused]] const NoteEv& ev : _read)
        {
            _write.Add().Text = "d";
            _read.RemoveAll();
        }
    };
    EXPECT_EQ(ErrorOf(addThenFail), "RemoveAll must not be used during iteration");
    EXPECT_THAT(Texts(_read), ElementsAre("c", "b", "d"));

    _read.RemoveAll();
    EXPECT_TRUE(_read.IsEmpty());
}

TEST_F(SignalPool, SortsOnlyOutsideLoops)
{
    const auto sortDescending = [&] {
        _read.Sort([](const NoteEv& a, const NoteEv& b) { return b.Text.compare(a.Text); });
    };
    for ([[maybe_unused]] const NoteEv& ev : _read)
        EXPECT_EQ(ErrorOf(sortDescending), "Sorting during foreach loop is not allowed");

    sortDescending();
    EXPECT_THAT(Texts(_read), ElementsAre("c", "b", "a"));
}

class NfSignalPool : public testing::Test
{
protected:
    std::vector<std::string> TextsOfNextFrame()
    {
        _pools.OnNextFrame();
        return Texts(_read);
    }

    VeskPoolsContext _pools;
    IVeskNfSignalRead<NoteCmd>& _read = _pools.GetNfSignalRead<NoteCmd>();
    IVeskNfSignalWrite<NoteCmd>& _write = _pools.GetNfSignalWrite<NoteCmd>();
};

TEST_F(NfSignalPool, EntriesAreReadableForExactlyTheFollowingFrame)
{
    for (const char* text : {"a", "b", "c"})
        _write.AddNf().Text = text;
    EXPECT_TRUE(_read.IsEmpty());
    EXPECT_THAT(TextsOfNextFrame(), ElementsAre("a", "b", "c"));

    for (const NoteCmd& cmd : _read)
    {
        // Entries written here belong to the next frame, so this loop does not meet them, and
        // removing b leaves b+ untouched.
        _write.AddNf().Text = cmd.Text + "+";
        if (cmd.Text == "b")
            _read.Remove();
    }
    EXPECT_THAT(Texts(_read), ElementsAre("a", "c"));
    EXPECT_THAT(TextsOfNextFrame(), ElementsAre("a+", "b+", "c+"));
    EXPECT_THAT(TextsOfNextFrame(), IsEmpty());
}

TEST_F(NfSignalPool, SteadyTrafficRecyclesSlotsWithoutClearingThem)
{
    for (const char* text : {"a", "b"})
    {
        // The two rounds get blank slots. By the third add the slot of a is free again and still
        // holds its text, so a writer must set every field it relies on.
        EXPECT_EQ(std::exchange(_write.AddNf().Text, text), "");
        _pools.OnNextFrame();
    }
    EXPECT_EQ(_write.AddNf().Text, "a");
}

TEST_F(NfSignalPool, RemoveAllDropsParkedEntriesToo)
{
    _write.AddNf();
    _read.RemoveAll();

    EXPECT_THAT(TextsOfNextFrame(), IsEmpty());
}

TEST(VeskPoolsContext, RefusesASecondKindOfPoolForOneType)
{
    struct TwoFacedEv : IVeskEntrySignal, IVeskEntryNfSignal
    {
    };
    VeskPoolsContext pools;
    // This first request settles the kind of pool for the type; the later one for the other kind
    // throws and leaves the entry alone.
    pools.GetSignalWrite<TwoFacedEv>().Add();

    EXPECT_THROW(pools.GetNfSignalRead<TwoFacedEv>(), std::bad_cast);
    EXPECT_EQ(pools.GetSignalRead<TwoFacedEv>().Count(), 1);
}
}
}
