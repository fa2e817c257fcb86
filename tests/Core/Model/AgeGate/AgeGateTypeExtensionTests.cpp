/*
 * Checks the mapping between gate names and gate types in both directions.
 */
#include "Core/Model/AgeGate/AgeGateTypeExtension.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(AgeGateTypeExtensionTest, GateKindsAreNamedExactly)
{
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateType("binary"), AgeGateType::Binary);
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateType("date"), AgeGateType::Date);
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateType("range"), AgeGateType::Range);
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateType("age"), AgeGateType::Age);
    // Matching is case-sensitive, and an unmatched name gives None instead of an error. None has
    // no name in return, so the two directions are not symmetric there.
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateType("Range"), AgeGateType::None);
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateTypeClazz(AgeGateType::None), std::nullopt);
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateTypeClazz(AgeGateType::Age), "age");
}

} // namespace
