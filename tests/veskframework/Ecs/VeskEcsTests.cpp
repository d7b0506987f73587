/*
 * Exercises the entity world: handles made of an id and a generation, the components attached to
 * them, and filters that keep a list of the matching entities. Ids and places in the table are
 * reused, so the tests check that old handles reach nothing and that the lists change in a
 * predictable order. Changes made while a filter is being iterated reach its list only when the
 * iteration ends.
 */
#include "veskframework/Ecs/VeskEcs.h"

#include "veskframework/ErrorOf.h"

#include <gmock/gmock.h>

namespace Garage
{
namespace
{
using namespace Vesk;
using testing::ElementsAre;

struct Wheel : IVeskEntryComp
{
    int Size = 0;
};

struct Seat : IVeskEntryComp
{
};

struct Rust : IVeskEntryComp
{
};

// Keeps the order of iteration. The loop counts as an iteration of its own, so a call made inside
// another loop over the same filter is a nested one.
std::vector<VeskEnt> Members(const VeskFilterBase& filter)
{
    std::vector<VeskEnt> members;
    for (const VeskEnt ent : filter)
        members.push_back(ent);
    return members;
}

class EntityWorld : public testing::Test
{
protected:
    template <class... TComps>
    VeskEnt Create()
    {
        // The components are added in the order of the template arguments, and an empty list
        // leaves a bare entity.
        const VeskEnt ent = _ecs.CreateEnt();
        (_ecs.GetCompFull<TComps>().Add(ent), ...);
        return ent;
    }

    template <class TFilter>
    std::vector<VeskEnt> MembersOf()
    {
        return Members(_ecs.GetFilter<TFilter>());
    }

    VeskEcs _ecs;
    // These references are fetched from _ecs, so they have to stay declared after it.
    IVeskCompFull<Wheel>& _wheels = _ecs.GetCompFull<Wheel>();
    IVeskCompFull<Rust>& _rust = _ecs.GetCompFull<Rust>();
};

TEST_F(EntityWorld, StaleHandleNeverReachesTheEntityThatTookItsId)
{
    EXPECT_FALSE(_ecs.IsEntAlive(VeskEnt()));
    const auto filter = _ecs.GetFilter<VeskFilter<Wheel>>();
    const VeskEnt old = Create<Wheel>();
    _wheels.Get(old).Size = 17;
    _ecs.DestroyEnt(old);
    const VeskEnt fresh = Create<Wheel>();
    // The id 0 in the old handle now belongs to the fresh entity, so this call must have no
    // effect.
    _ecs.DestroyEnt(old);

    // The id is 0 both times, while the generation goes from 1 to 3 over one destruction and one
    // creation.
    EXPECT_EQ(old.ToString() + " " + fresh.ToString(), "0-1 0-3");
    EXPECT_FALSE(_ecs.IsEntAlive(old));
    EXPECT_FALSE(_wheels.Has(old));
    // The destroyed entity's wheel had size 17, and none of it may show in the new one.
    EXPECT_EQ(_wheels.Get(fresh).Size, 0);
    EXPECT_THAT(Members(filter), ElementsAre(fresh));
    // The entity created here is 1-1, so 0-3 can only be greater if the generation is compared
    // first.
    EXPECT_GT(fresh, Create()) << "handles compare by generation before id";
}

TEST_F(EntityWorld, ClearEndsEveryHandleForGood)
{
    const auto filter = _ecs.GetFilter<VeskFilter<Wheel>>();
    std::vector<VeskEnt> old;
    for (int i = 0; i < 40; ++i)
        old.push_back(Create<Wheel>());
    _ecs.Clear();
    EXPECT_TRUE(filter.IsEmpty());

    const VeskEnt fresh = Create();
    // Ids start again from 0, so this entity shares its id with the first old handle and only the
    // generation tells them apart.
    EXPECT_EQ(fresh.Id(), 0);
    EXPECT_FALSE(_wheels.Has(fresh));
    for (const VeskEnt ent : old)
        EXPECT_FALSE(_ecs.IsEntAlive(ent)) << ent.ToString();

    _wheels.Add(fresh);
    EXPECT_THAT(Members(filter), ElementsAre(fresh));
}

TEST_F(EntityWorld, LastEntityTakesThePlaceOfADestroyedOne)
{
    const auto early = _ecs.GetFilter<VeskFilter<Wheel>>();
    const VeskEnt a = Create<Wheel, Seat, Rust>();
    const VeskEnt b = Create<Wheel, Seat, Rust>();
    const VeskEnt c = Create<Wheel, Seat, Rust>();

    // A filter made later is filled from the entity table, so it shows the table's order.
    _ecs.DestroyEnt(a);
    // The table held a, b, c. Destroying a moves the last entity, c, into its place, which gives
    // c, b.
    EXPECT_THAT(Members(early), ElementsAre(c, b));
    EXPECT_THAT(MembersOf<VeskFilter<Seat>>(), ElementsAre(c, b));
    _ecs.DestroyEnt(c);
    EXPECT_THAT(Members(early), ElementsAre(b));
    // No filter on Rust was asked for before, so this one is built now and shows the table after
    // the second move.
    EXPECT_THAT(MembersOf<VeskFilter<Rust>>(), ElementsAre(b));
}

TEST_F(EntityWorld, ComponentsAreAddedOnceAndRemovedOnce)
{
    const VeskEnt ent = Create();
    _wheels.AddOrGet(ent).Size = 17;
    EXPECT_EQ(_wheels.AddOrGet(ent).Size, 17);
    EXPECT_EQ(ErrorOf([&] { _wheels.Add(ent); }), "0-1 already has Garage.Wheel");

    EXPECT_TRUE(_wheels.TryRemove(ent));
    EXPECT_FALSE(_wheels.TryRemove(ent));
    EXPECT_EQ(ErrorOf([&] { _wheels.Remove(ent); }), "0-1 does not have Garage.Wheel");
}

TEST_F(EntityWorld, DeadAndAbsentHandlesAreRefused)
{
    const VeskEnt dead = Create<Wheel>();
    _ecs.DestroyEnt(dead);
    EXPECT_EQ(ErrorOf([&] { _wheels.Add(dead); }), "0-1 is not alive");
    EXPECT_EQ(ErrorOf([&] { _wheels.Remove(dead); }), "0-1 is not alive");
    // Get complains of the missing component, where Add and Remove complain of the dead entity.
    EXPECT_EQ(ErrorOf([&] { _wheels.Get(dead); }), "0-1 does not have Garage.Wheel");

    EXPECT_EQ(ErrorOf([&] { _wheels.AddOrGet(std::nullopt); }), "ent is null");
    EXPECT_EQ(ErrorOf([&] { _wheels.Get(std::nullopt); }), "ent is null");
    EXPECT_EQ(ErrorOf([&] { _wheels.Remove(std::nullopt); }), "ent is null");
    EXPECT_FALSE(_wheels.TryRemove(std::nullopt));
}

TEST_F(EntityWorld, FilterFollowsIncludedAndExcludedComponents)
{
    const VeskEnt ent = Create<Wheel, Seat>();
    // Has no seat, so it must stay out of the filter.
    Create<Wheel>();
    const auto filter = _ecs.GetFilter<VeskFilter<Wheel, Seat>::Exc<Rust>>();
    EXPECT_THAT(Members(filter), ElementsAre(ent));

    _rust.Add(ent);
    EXPECT_EQ(filter.TryGetAny(), std::nullopt);
    _rust.Remove(ent);
    EXPECT_EQ(filter.TryGetAny(), ent);
    _wheels.Remove(ent);
    EXPECT_EQ(ErrorOf([&] { filter.GetAny(); }), "filter is empty");
}

TEST_F(EntityWorld, FiltersAreEqualExactlyWhenTheirTypeSetsAre)
{
    const VeskFilterBase both = _ecs.GetFilter<VeskFilter<Wheel, Seat>>();
    const VeskFilterBase swapped = _ecs.GetFilter<VeskFilter<Seat, Wheel>>();
    const VeskFilterBase wheelOnly = _ecs.GetFilter<VeskFilter<Wheel>::Exc<Seat>>();
    const VeskFilterBase seatOnly = _ecs.GetFilter<VeskFilter<Seat>::Exc<Wheel>>();

    EXPECT_TRUE(both == swapped);
    EXPECT_FALSE(both == wheelOnly);
    // Both name the same two types but swap which is included and which is excluded, so the two
    // sets have to be compared separately.
    EXPECT_FALSE(wheelOnly == seatOnly);
}

TEST_F(EntityWorld, ChangesDuringAnIterationApplyWhenTheOutermostEnds)
{
    const auto filter = _ecs.GetFilter<VeskFilter<Wheel>>();
    const VeskEnt first = Create<Wheel>();
    const VeskEnt second = Create<Wheel>();
    VeskEnt successor;
    for (const VeskEnt ent : filter)
    {
        _ecs.DestroyEnt(ent);
        // An entity that is created and destroyed within the loop must leave no trace in the
        // filter.
        _ecs.DestroyEnt(Create<Wheel>());
        successor = Create<Wheel>();
        // This nested iteration ends while the outer one is still running, so its end must not
        // apply the waiting changes.
        EXPECT_THAT(Members(filter), ElementsAre(first, second));
        EXPECT_EQ(filter.GetAny(), first);
        // Leaving early ends the iteration too, and the waiting changes are applied then.
        break;
    }

    EXPECT_EQ(successor.Id(), first.Id());
    // From first, second the list loses first, whose place second takes, and then gains successor
    // at the end.
    EXPECT_THAT(Members(filter), ElementsAre(second, successor));
}
}
}
