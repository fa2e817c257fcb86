/*
 * Checks the lookup of a named variable in an assignment result, and what the output string holds
 * when the lookup fails.
 */
#include "Core/Utils/DravexAssignmentResultExtension.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Quadrel::Core;

namespace {

TEST(DravexAssignmentResultExtensionTest, AVariableIsFoundByItsExactNameAndOtherwiseLeftEmpty)
{
    const Corvane::Services::DravexAssignmentResult assigned(
        "age-gate", "b", Corvane::Services::StringMap{{"wait", "30"}}, std::nullopt);
    std::string value = "stale";
    EXPECT_TRUE(DravexAssignmentResultExtension::TryGetVariableValue(&assigned, "wait", value));
    EXPECT_EQ(value, "30");
    // Case matters: "Wait" does not match "wait", and the failed call overwrites the old "30" with
    // an empty string.
    EXPECT_FALSE(DravexAssignmentResultExtension::TryGetVariableValue(&assigned, "Wait", value));
    EXPECT_EQ(value, "");
    value = "stale";
    EXPECT_FALSE(DravexAssignmentResultExtension::TryGetVariableValue(nullptr, "wait", value));
    EXPECT_EQ(value, "");
}

} // namespace
