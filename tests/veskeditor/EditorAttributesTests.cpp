/*
 * Checks that the names collected for an enum follow the order of declaration, which here differs
 * from the order of the values.
 */
#include "veskeditor/Attributes/EditorAttributes.h"

#include <boost/describe/enum.hpp>
#include <gmock/gmock.h>

namespace VeskEditor
{
namespace
{
enum class EGear
{
    Reverse = 2,
    Neutral = 0,
    Drive = 1
};
BOOST_DESCRIBE_ENUM(EGear, Reverse, Neutral, Drive)

TEST(EditorAttributes, ArrayByEnumHoldsTheMemberNamesInDeclarationOrder)
{
    EXPECT_THAT(ArrayByEnumAttribute::Of<EGear>().Names, testing::ElementsAre("Reverse", "Neutral", "Drive"));
}
}
}
