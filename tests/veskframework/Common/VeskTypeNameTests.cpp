/*
 * Checks that a full name spells out inline namespaces, while a bare name drops them from the
 * outer type but not from template arguments.
 */
#include "veskframework/Common/VeskTypeName.h"

#include <gtest/gtest.h>

namespace Garage::inline Features::inline Lifts
{
struct Lift
{
};

template <class T>
struct Row
{
};

TEST(VeskTypeName, PrintsInlineNamespacesInFullOrNoneAtAll)
{
    EXPECT_EQ(Vesk::TypeName<Lift>(), "Garage.Features.Lifts.Lift");
    EXPECT_EQ(Vesk::BareTypeName<Lift>(), "Lift");
    EXPECT_EQ(Vesk::BareTypeName<Row<Lift>>(), "Row<Garage.Features.Lifts.Lift>");
    EXPECT_EQ(Vesk::BareTypeName<int>(), "int");
}
}
