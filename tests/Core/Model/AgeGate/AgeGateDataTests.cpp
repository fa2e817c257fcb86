/*
 * Checks how the raw text of age ranges becomes a list of bounds with labels, and which gate types
 * leave that list empty.
 */
#include "Core/Model/AgeGate/AgeGateData.h"
#include "Core/Model/AgeGate/AgeGateTypeExtension.h"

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
    // An open lower bound is stored as the smallest 32-bit value but labelled from 0, so the label
    // cannot be used to recover the bound.
    EXPECT_EQ(data.AgeRanges[2], (RegionalAgeRange{std::numeric_limits<std::int32_t>::min(), 12, "0-12"}));

    for (const AgeGateType type : {AgeGateType::Binary, AgeGateType::Date}) {
        AgeGateData other{.RawRanges = "[[13,17]]", .Type = type};
        other.SetAgeRanges();
        EXPECT_TRUE(other.AgeRanges.empty());
    }
    // The outer bracket is never closed, so the text is not valid JSON and the list stays empty,
    // including the pair that was complete.
    AgeGateData broken{.RawRanges = "[[13,17],", .Type = AgeGateType::Age};
    broken.SetAgeRanges();
    EXPECT_TRUE(broken.AgeRanges.empty());
}

} // namespace
