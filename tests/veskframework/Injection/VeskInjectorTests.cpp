/*
 * Checks that the fields listed with VESK_INJECT are filled from the registered sources, and that
 * the same lists can be read back as descriptions of a system. The fixture registers services,
 * pools and the entity world. A test then injects a target and compares its fields with what those
 * sources hand out. The lists of base classes are followed as well, after those of the class
 * itself.
 */
#include "veskframework/Injection/VeskInjector.h"

#include "veskframework/Reflection/VeskReflection.h"

#include <gmock/gmock.h>

namespace Vesk
{
namespace
{
using VeskReflection::EKind;
using VeskReflection::SystemField;

struct Ev : IVeskEntrySignal
{
};

struct Cmd : IVeskEntryNfSignal
{
};

struct Data : IVeskEntryData
{
};

struct Comp : IVeskEntryComp
{
};

struct Service final : VeskServiceBase
{
    void InitImpl(IVeskServicesInitData&, IVeskServicesContext&) override {}
};

// Has one field for each kind that the sources can fill, and a plain number that none of them can.
struct EveryField
{
    Service* TheService = nullptr;
    IVeskSignalRead<Ev>* Read = nullptr;
    IVeskSignalWrite<Ev>* Write = nullptr;
    IVeskNfSignalRead<Cmd>* NfRead = nullptr;
    IVeskNfSignalWrite<Cmd>* NfWrite = nullptr;
    IVeskDataGet<Data>* DataGet = nullptr;
    IVeskDataFull<Data>* DataFull = nullptr;
    VeskEcs* World = nullptr;
    IVeskCompGet<Comp>* CompGet = nullptr;
    IVeskCompFull<Comp>* CompFull = nullptr;
    VeskFilter<Comp> Filter;
    int Number = 5;
    VESK_INJECT(EveryField, TheService, Read, Write, NfRead, NfWrite, DataGet, DataFull, World, CompGet, CompFull,
                Filter, Number);
};

// Left without a definition to show that an order mark needs no more than a declared type.
class OnlyDeclared;

// Twin systems share a base like this one.
template <class TSignal>
class ReaderBase
{
public:
    const IVeskSignalRead<TSignal>* Read() const { return _read; }

private:
    // Being private, the field cannot be named in a derived class's list, so the base has to list
    // it itself.
    IVeskSignalRead<TSignal>* _read = nullptr;
    VESK_INJECT(ReaderBase, _read);
    VESK_ORDER(ReaderBase, VeskAfter<OnlyDeclared>());
};

// Adds no lists of its own, so the injector has to look past it to reach ReaderBase.
struct WithoutLists : ReaderBase<Ev>
{
};

struct Derived : WithoutLists
{
    Service* TheService = nullptr;
    VESK_INJECT(Derived, TheService);
    VESK_ORDER(Derived, VeskAfterAll(2));
};

class Injector : public testing::Test
{
protected:
    Injector()
    {
        _injector.AddSource(_services);
        _injector.AddSource(_pools);
        _injector.AddSource(_ecs);
    }

    IVeskServicesInitData _initData;
    // Built from _initData, which therefore comes first. The sources are also declared before the
    // injector that is given them, and so are destroyed after it.
    VeskServicesContext _services{_initData};
    VeskPoolsContext _pools;
    VeskEcs _ecs;
    VeskInjector _injector;
};

TEST_F(Injector, FillsEveryKindOfFieldFromTheFirstSourceOfItsClass)
{
    VeskPoolsContext latePools;
    // A second source of a class that is already registered must not replace the first, so the
    // pointers below still have to come from _pools.
    _injector.AddSource(latePools);
    EveryField target;
    _injector.InjectInto(target);

    EXPECT_EQ(target.TheService, &_services.Get<Service>());
    EXPECT_EQ(target.Read, &_pools.GetSignalRead<Ev>());
    EXPECT_EQ(target.Write, &_pools.GetSignalWrite<Ev>());
    EXPECT_EQ(target.NfRead, &_pools.GetNfSignalRead<Cmd>());
    EXPECT_EQ(target.NfWrite, &_pools.GetNfSignalWrite<Cmd>());
    EXPECT_EQ(target.DataGet, &_pools.GetDataGetter<Data>());
    EXPECT_EQ(target.DataFull, &_pools.GetDataFull<Data>());
    EXPECT_EQ(target.World, &_ecs);
    EXPECT_EQ(target.CompGet, &_ecs.GetCompGetter<Comp>());
    EXPECT_EQ(target.CompFull, &_ecs.GetCompFull<Comp>());
    // The filter is held by value, so it is compared by equality and not by address as the
    // pointers are.
    EXPECT_TRUE(target.Filter == _ecs.GetFilter<VeskFilter<Comp>>());
    EXPECT_EQ(target.Number, 5);
}

TEST_F(Injector, FieldWhoseSourceIsMissingKeepsItsValue)
{
    // This injector has pools but no services, so nothing can fill TheService and the pointer set
    // beforehand has to remain.
    VeskInjector injector;
    injector.AddSource(_pools);
    Service own;
    Derived target;
    target.TheService = &own;
    injector.InjectInto(target);

    EXPECT_EQ(target.TheService, &own);
}

TEST_F(Injector, FillsThePrivateFieldsOfBaseClasses)
{
    Derived derived;
    WithoutLists withoutLists;
    _injector.InjectInto(derived);
    _injector.InjectInto(withoutLists);

    EXPECT_EQ(derived.TheService, &_services.Get<Service>());
    EXPECT_EQ(derived.Read(), &_pools.GetSignalRead<Ev>());
    // Two separate targets receive the same pool, which is how the writers and readers of a signal
    // meet.
    EXPECT_EQ(withoutLists.Read(), derived.Read());
}

TEST(VeskReflection, ClassifiesServicesAndPoolViewsOnly)
{
    EveryField system;
    // Seven of the twelve listed fields appear, in the order of the list. The entity world, the
    // component views, the filter and the number are left out.
    const std::vector<SystemField> expected = {{EKind::Service, typeid(Service)},   {EKind::SignalRead, typeid(Ev)},
                                               {EKind::SignalWrite, typeid(Ev)},    {EKind::NfSignalRead, typeid(Cmd)},
                                               {EKind::NfSignalWrite, typeid(Cmd)}, {EKind::DataGet, typeid(Data)},
                                               {EKind::DataFull, typeid(Data)}};

    EXPECT_EQ(VeskReflection::EnumerateSystemFields(system), expected);
}

TEST(VeskReflection, ListsAClassBeforeItsBases)
{
    Derived system;
    const VeskReflection::SystemType type = VeskReflection::DescribeSystem(system);

    // The service comes from Derived and the signal from ReaderBase two levels up. WithoutLists,
    // in between, adds nothing.
    EXPECT_THAT(type.Fields, testing::ElementsAre(SystemField{EKind::Service, typeid(Service)},
                                                  SystemField{EKind::SignalRead, typeid(Ev)}));
    // The size is asserted first because the next lines index into the list. There std::get throws
    // if the two marks come in the wrong order.
    ASSERT_EQ(type.Attributes.size(), 2u);
    EXPECT_EQ(std::get<VeskAfterAllAttribute>(type.Attributes[0]).Priority, 2);
    EXPECT_EQ(std::get<VeskAfterAttribute>(type.Attributes[1]).PrevSystem, VeskSystemId<OnlyDeclared>());
}
}
}
