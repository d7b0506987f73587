#pragma once

#include <cstddef>
#include <type_traits>

// Lists the fields of a system that the framework fills, in declaration order. The run order reads the same list.
//     VESK_INJECT(UpgradesSystem, _purchaseCmd, _purchasedEv, _moneyService);
// A base class with injected fields of its own lists them itself.
#define VESK_INJECT(Class, ...) VESK_DETAIL_DESCRIBE(Class, ::Vesk::VeskFieldsList, __VA_ARGS__)

// Lists a system's ordering annotations, which its subclasses inherit.
//     VESK_ORDER(UiTopPanelSystem, Vesk::VeskAfterAll());
//     VESK_ORDER(AnalyticsAreaChangeSystem, Vesk::VeskBefore<GameStatsTimeSystem>());
#define VESK_ORDER(Class, ...) VESK_DETAIL_DESCRIBE(Class, ::Vesk::VeskAttributesList, __VA_ARGS__)

// Overload resolution among the friends of a class and its bases picks the nearest class that has the list. Leaving
// out TVisited is how a walk gets from a class to its base without anybody naming that base.
#define VESK_DETAIL_DESCRIBE(Class, List, ...)                                                                         \
    template <class TVisited>                                                                                          \
    friend std::enable_if_t<!std::is_same_v<TVisited, Class>, Class*> VeskNearestListed(List, Class* self, TVisited*)  \
    {                                                                                                                  \
        return self;                                                                                                   \
    }                                                                                                                  \
    template <class TVisitor>                                                                                          \
    void VeskVisitList(List, TVisitor& visitor)                                                                        \
    {                                                                                                                  \
        visitor(__VA_ARGS__);                                                                                          \
    }                                                                                                                  \
    friend List

namespace Vesk::inline Reflection
{
// Walks one kind of list over an object's class and its bases, the object's own class first.
template <class TTag>
struct VeskList
{
    template <class TObject, class TVisit>
    static void ForEach(TObject& object, TVisit visit)
    {
        auto visitEach = [&](auto&&... items) { (visit(items), ...); };
        VisitFrom(VeskNearestListed(VeskList{}, &object, static_cast<void*>(nullptr)), visitEach);
    }

private:
    friend std::nullptr_t VeskNearestListed(VeskList, const void*, const void*) { return nullptr; }

    template <class TClass, class TVisitor>
    static void VisitFrom(TClass* object, TVisitor& visitor)
    {
        object->VeskVisitList(VeskList{}, visitor);
        VisitFrom(VeskNearestListed(VeskList{}, object, object), visitor);
    }

    template <class TVisitor>
    static void VisitFrom(std::nullptr_t, TVisitor&)
    {
    }
};

using VeskFieldsList = VeskList<struct VeskFieldsTag>;
using VeskAttributesList = VeskList<struct VeskAttributesTag>;
}
