/*
 * Checks conversions between enums, and from text to an enum, that match names without regard to
 * case.
 */
#include "Core/Utils/EnumConversions.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

enum class StoreSection { Chips, Tickets, PartnerA };
QUADREL_ENUM(StoreSection, Chips, Tickets, PartnerA)
enum class PartnerKind { None, PARTNERA };
QUADREL_ENUM(PartnerKind, None, PARTNERA)

TEST(EnumConversionsTest, NamesMatchIgnoringCase)
{
    // PartnerA is 2 and PARTNERA is 1, so the match goes by name, not by number.
    EXPECT_EQ(EnumConversions::Parse<PartnerKind>(StoreSection::PartnerA), PartnerKind::PARTNERA);
    EXPECT_EQ(EnumConversions::ToEnum<StoreSection>("tickets"), StoreSection::Tickets);
    EXPECT_THROW(EnumConversions::Parse<PartnerKind>(StoreSection::Chips), Runtime::ArgumentException);
}

} // namespace
