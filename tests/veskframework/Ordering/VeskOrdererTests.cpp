/*
 * Feeds hand-written system descriptions to the orderer and compares the resulting names, or the
 * failure message, with a string. A writer of a signal goes before its readers, marks add explicit
 * neighbours or batches, and what remains free keeps its listed order. Since the descriptions are
 * built by hand, empty types can serve as systems. The last test calls the final check directly,
 * with an order that breaks a link.
 */
#include "veskframework/Ordering/VeskOrderer.h"

#include "veskframework/Common/VeskTypeName.h"
#include "veskframework/ErrorOf.h"
#include "veskframework/Ordering/VeskOrdererSortingException.h"
#include "veskframework/Ordering/VeskOrdererTpSort.h"

#include <gtest/gtest.h>

namespace Garage
{
namespace
{
using namespace Vesk;
using VeskReflection::EKind;
using VeskReflection::SystemField;
using VeskReflection::SystemType;

// Systems A to D, signals X and Y.
struct A
{
};
struct B
{
};
struct C
{
};
struct D
{
};
struct X
{
};
struct Y
{
};

const SystemField READS_X{EKind::SignalRead, typeid(X)};
const SystemField READS_Y{EKind::SignalRead, typeid(Y)};
const SystemField WRITES_X{EKind::SignalWrite, typeid(X)};
const SystemField WRITES_Y{EKind::SignalWrite, typeid(Y)};

template <class T>
SystemType Plain(std::vector<SystemField> fields = {})
{
    return {typeid(T), VeskSystemId<T>(), std::move(fields), {}};
}

template <class T>
SystemType Marked(VeskReflection::Attribute attribute, std::vector<SystemField> fields = {})
{
    return {typeid(T), VeskSystemId<T>(), std::move(fields), {attribute}};
}

// The systems' names in their derived order, or why there is none.
std::string Order(const std::vector<SystemType>& systems, bool isVerbose = false)
{
    // Holds pointers into systems, and the orderer rearranges these pointers in place, leaving the
    // descriptions where they are.
    VeskOrderer::SystemTypes types;
    for (const SystemType& system : systems)
        types.push_back(&system);

    try
    {
        VeskOrderer::Order(types, isVerbose);
    }
    catch (const VeskOrdererSortingException& error)
    {
        // Only sorting failures become text here. Other exceptions pass through, which the test of
        // conflicting batches relies on.
        return error.GetFullMsg();
    }

    std::string names;
    for (const SystemType* type : types)
        names += BareTypeName(type->Type);
    return names;
}

TEST(VeskOrderer, WritersMoveInFrontOfTheirReadersAndTheRestKeepTheirOrder)
{
    EXPECT_EQ(Order({Plain<C>(), Plain<A>(), Plain<B>()}), "CAB");
    // A needs C for X and C needs D for Y, so D and C come out before A. B is free and follows.
    EXPECT_EQ(Order({Plain<A>({READS_X}), Plain<B>(), Plain<C>({WRITES_X, READS_Y}), Plain<D>({WRITES_Y})}), "DCAB");
    // The writers follow the order of A's fields: Y comes first and brings C and D, then X brings
    // B.
    EXPECT_EQ(Order({Plain<A>({READS_Y, READS_X}), Plain<B>({WRITES_X}), Plain<C>({WRITES_Y}), Plain<D>({WRITES_Y})}),
              "CDBA");
    // A signal for the next frame sets no order, so the reader stays in front of its writer.
    EXPECT_EQ(Order({Plain<A>({{EKind::NfSignalRead, typeid(X)}}), Plain<B>({{EKind::NfSignalWrite, typeid(X)}})}),
              "AB");
}

TEST(VeskOrderer, AnnotationsNameSystemsOfTheSameList)
{
    EXPECT_EQ(Order({Marked<A>(VeskAfter<C>()), Plain<B>(), Plain<C>()}), "CAB");
    EXPECT_EQ(Order({Plain<A>(), Plain<B>(), Marked<C>(VeskBefore<B>())}), "ACB");
    // D is not in the list, so both marks are ignored. If they were joined through D, B would have
    // to precede A.
    EXPECT_EQ(Order({Marked<A>(VeskAfter<D>()), Marked<B>(VeskBefore<D>())}), "AB");
}

TEST(VeskOrderer, BatchesRunByPriorityAndTakeInWhatDependsOnThem)
{
    // VeskAfterAll() gives batch -1 and VeskAfterAll(1) gives -2, while unmarked systems start in
    // batch 0. Higher batches run first, hence C, B, A.
    EXPECT_EQ(Order({Marked<A>(VeskAfterAll(1), {READS_X}), Marked<B>(VeskAfterAll(), {WRITES_X}), Plain<C>()}), "CBA");
    EXPECT_EQ(Order({Plain<A>(), Marked<B>(VeskBeforeAll()), Marked<C>(VeskBeforeAll(1))}), "CBA");
    // B has no mark but reads what A writes, so it joins A's late batch, and C follows B there
    // through Y. Only D stays in batch 0.
    EXPECT_EQ(
        Order({Marked<A>(VeskAfterAll(), {WRITES_X}), Plain<B>({READS_X, WRITES_Y}), Plain<C>({READS_Y}), Plain<D>()}),
        "DABC");
    // The same happens at the front: C runs before all and reads X, so its writer B is drawn into
    // that batch ahead of it.
    EXPECT_EQ(Order({Plain<A>(), Plain<B>({WRITES_X}), Marked<C>(VeskBeforeAll(), {READS_X})}), "BCA");
}

TEST(VeskOrderer, ConflictingBatchesAreRefused)
{
    const auto readsTwoBatches = [] {
        // C reads from writers in batches -1 and -2 but can belong to only one. It is counted in
        // -1, so A in -2 would come too late for it.
        Order({Marked<A>(VeskAfterAll(1), {WRITES_X}), Marked<B>(VeskAfterAll(), {WRITES_X}), Plain<C>({READS_X})});
    };
    EXPECT_EQ(ErrorOf(readsTwoBatches),
              "system Garage.C should go after Garage.A (priority: -2), but Garage.C specifies priority -1");

    const auto firstNeedsLast = [] {
        // Both systems have marks of their own, so B cannot be drawn forward into A's batch.
        Order({Marked<A>(VeskBeforeAll(), {READS_X}), Marked<B>(VeskAfterAll(), {WRITES_X})});
    };
    EXPECT_EQ(ErrorOf(firstNeedsLast),
              "system Garage.B should go before Garage.A (priority: 1), but Garage.B specifies priority -1");

    EXPECT_EQ(ErrorOf([] { return VeskAfterAll(-1); }), "priority must be >= 0");
    EXPECT_EQ(ErrorOf([] { return VeskBeforeAll(-1); }), "priority must be >= 0");
}

TEST(VeskOrderer, CyclesAreReportedWithTheirSystems)
{
    // A lone system is accepted even if it depends on itself. The same system in a list of two is
    // an error.
    EXPECT_EQ(Order({Plain<A>({READS_X, WRITES_X})}), "A");
    EXPECT_EQ(Order({Plain<A>(), Plain<B>({READS_X, WRITES_X})}),
              "failed to order\ndesc: \nsystems priority: 0\ntype: self-cyclic\nB");
    // B has no mark but is drawn into A's batch, so the cycle is reported with priority -1.
    EXPECT_EQ(Order({Marked<A>(VeskAfterAll(), {READS_X, WRITES_Y}), Plain<B>({READS_Y, WRITES_X})}),
              "failed to order\ndesc: \nsystems priority: -1\ntype: cycle\n-> A -> B -> A ");
}

TEST(VeskOrderer, VerboseChecksSayWhichKindOfConstraintClosedTheCycle)
{
    EXPECT_EQ(
        Order({Plain<A>({READS_X, WRITES_Y}), Plain<B>({READS_Y, WRITES_X})}, true),
        "failed to order\ndesc: sanitize after consuming/producing\nsystems priority: \ntype: cycle\n-> A -> B -> A ");
    // The signal puts A before B and passes its own check. The mark that puts B before A then
    // closes the cycle, so the message names the marks.
    EXPECT_EQ(
        Order({Plain<A>({WRITES_X}), Marked<B>(VeskBefore<A>(), {READS_X})}, true),
        "failed to order\ndesc: sanitize after VeskAfter/VeskBefore\nsystems priority: \ntype: cycle\n-> A -> B -> A ");
}

TEST(VeskOrderer, FinalCheckFindsAPredecessorPlacedTooLate)
{
    VeskTypeLinks prevItems;
    // The link says that B must precede A, which the order A, B passed below breaks.
    prevItems.Add(typeid(A), typeid(B));
    try
    {
        VeskOrdererTpSort::ThrowOnFinalCheck({typeid(A), typeid(B)}, prevItems);
        // Without this the test would pass silently if the check threw nothing.
        FAIL() << "the order passed";
    }
    catch (const VeskOrdererSortingException& error)
    {
        EXPECT_EQ(error.GetFullMsg(), "failed to order\ndesc: final check\nsystems priority: 0\ntype: unknown\n"
                                      "Garage.B must go before Garage.A.\nresulted order:\nA,\nB,\n");
    }
}
}
}
