#include "Core/Model/AgeGate/AgeGateData.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Quadrel::Core;

namespace {

TEST(AgeGateDataTest, RangesReadEitherBoundAsOpen)
{
    AgeGateData data{.RawRanges = "[[13,17],[18,null],[null,12]]", .Type = AgeGateType::Range};
    data.SetAgeRanges();
    ASSERT_EQ(data.AgeRanges.size(), 3u);
    EXPECT_EQ(data.AgeRanges[0], (RegionalAgeRange{13, 17, "13-17"}));
    EXPECT_EQ(data.AgeRanges[1], (RegionalAgeRange{18, std::numeric_limits<std::int32_t>::max(), "18+"}));
    EXPECT_EQ(data.AgeRanges[2], (RegionalAgeRange{std::numeric_limits<std::int32_t>::min(), 12, "0-12"}));

    for (const AgeGateType type : {AgeGateType::Binary, AgeGateType::Date}) {
        AgeGateData other{.RawRanges = "[[13,17]]", .Type = type};
        other.SetAgeRanges();
        EXPECT_TRUE(other.AgeRanges.empty());
    }
    AgeGateData broken{.RawRanges = "[[13,17],", .Type = AgeGateType::Age};
    broken.SetAgeRanges();
    EXPECT_TRUE(broken.AgeRanges.empty());
}

TEST(AgeGateDataTest, GateKindsAreNamedExactly)
{
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateType("binary"), AgeGateType::Binary);
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateType("date"), AgeGateType::Date);
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateType("range"), AgeGateType::Range);
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateType("age"), AgeGateType::Age);
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateType("Range"), AgeGateType::None);
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateTypeClazz(AgeGateType::None), std::nullopt);
    EXPECT_EQ(AgeGateTypeExtension::GetAgeGateTypeClazz(AgeGateType::Age), "age");
}

} // namespace
