/*
 * Checks which lists of parameter names the validator accepts for a command id.
 */
#include "Core/Remote/Game/Request/GameRequestValidator.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(GameRequestValidatorTest, KnownIdsMustCarryTheirParametersInOrder)
{
    // The sign belongs to the id: -1028 accepts these names, while 1028 with the same names is
    // refused.
    EXPECT_TRUE(GameRequestValidator::Validate(-1028, {"uid", "deny"}));
    EXPECT_FALSE(GameRequestValidator::Validate(1028, {"uid", "deny"}));
    EXPECT_FALSE(GameRequestValidator::Validate(1005, {"min", "room", "max"}));
    EXPECT_FALSE(GameRequestValidator::Validate(2003, {}));
    EXPECT_TRUE(GameRequestValidator::Validate(1017, {"hardget"}));
}

} // namespace
