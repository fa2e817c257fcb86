/*
 * Checks that text and number parts join with single colons and that no parts give an empty
 * string.
 */
#include "Core/Service/Tracking/EventUnit.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(EventUnitTest, JoinsPartsWithColons)
{
    EXPECT_EQ(EventUnit().Add("a").Add(1).Add("b").ToString(), "a:1:b");
    EXPECT_EQ(std::string(EventUnit()), "");
}

} // namespace
