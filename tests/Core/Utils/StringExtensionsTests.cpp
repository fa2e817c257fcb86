/*
 * Placeholders are filled by index, not by position, so {1} takes the second argument.
 */
#include "Core/Utils/StringExtensions.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(StringExtensionsTest, APlainFormatTakesItsArgumentsByIndex)
{
    EXPECT_EQ(StringExtensions::Format("{1} / {0}", 3, "dört"), "dört / 3");
}

} // namespace
