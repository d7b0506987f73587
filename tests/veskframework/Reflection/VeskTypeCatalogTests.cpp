/*
 * Checks which registered types a catalog counts as game types, and that it creates one by its
 * direct base.
 */
#include "veskframework/Reflection/VeskTypeCatalog.h"

#include <gmock/gmock.h>

namespace
{
struct Tool
{
    virtual ~Tool() = default;
};

struct VeskTool : Tool
{
};

struct EngineTool : Tool
{
};

struct Spanner : Tool
{
};

struct RingSpanner : Spanner
{
};

TEST(VeskTypeCatalog, FindsGameTypesByTheirDirectBase)
{
    Vesk::VeskTypeCatalog catalog;
    catalog.Register<VeskTool, Tool>();
    catalog.Register<EngineTool, Tool>();
    catalog.Register<RingSpanner, Spanner>();
    catalog.Register<Spanner, Tool>();

    // VeskTool and EngineTool are left out, and the rest keep their registration order.
    // RingSpanner does not answer for Tool, its base's base.
    EXPECT_EQ(catalog.EnumerateGameTypes(), (std::vector<std::type_index>{typeid(RingSpanner), typeid(Spanner)}));
    const auto tool = catalog.InstantiateGameTypeWithBaseType<Tool>();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(typeid(*tool), typeid(Spanner));
    EXPECT_EQ(catalog.InstantiateGameTypeWithBaseType<RingSpanner>(), nullptr);
}
}
