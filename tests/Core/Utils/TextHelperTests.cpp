/*
 * Brings together the small conversions between enums, codes and text: languages, seat colours,
 * store sections, experiment variables and enum names. The tests call static helpers directly and
 * need no setup.
 */
#include "Core/Utils/DravexAssignmentResultExtension.h"
#include "Core/Utils/EStoreExtension.h"
#include "Core/Utils/EnumConversions.h"
#include "Core/Utils/Languages.h"
#include "Core/Utils/LanguagesEnumExtension.h"
#include "Core/Utils/PlayerColor.h"
#include "Core/Utils/PlayerColorUtils.h"
#include "Core/Utils/StringExtensions.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

// The two enums declared here serve only the name conversion: PartnerA and PARTNERA differ in case
// alone, and Chips has no counterpart in the other enum.
enum class StoreSection { Chips, Tickets, PartnerA };
// Lists the names again for the conversion, so a new enumerator has to be added here too.
QUADREL_ENUM(StoreSection, Chips, Tickets, PartnerA)
enum class PartnerKind { None, PARTNERA };
QUADREL_ENUM(PartnerKind, None, PARTNERA)

TEST(TextHelpersTest, LanguagesAndSeatColours)
{
    EXPECT_EQ(LanguagesEnumExtension::GetLanguageCode(Languages::English), "en");
    EXPECT_EQ(LanguagesEnumExtension::GetLanguageCode(static_cast<Languages>(7)), "tr");
    EXPECT_EQ(LanguagesEnumExtension::FromLanguageCode("TR"), Languages::English);
    EXPECT_EQ(LanguagesEnumExtension::GetLanguageString(Languages::Turkish), "Türkçe");

    EXPECT_EQ(PlayerColorUtils::ColorForPosition(-1), PlayerColor::Magenta);
    EXPECT_EQ(PlayerColorUtils::ColorForPosition(3), PlayerColor::Yellow);
    EXPECT_EQ(PlayerColorUtils::ColorForPosition(4), PlayerColor::White);
    EXPECT_EQ(PlayerColorUtils::HexColor(PlayerColor::Orange), "#FF7F00");
    EXPECT_EQ(PlayerColorUtils::HexColor(static_cast<PlayerColor>(7)), "");
}

TEST(TextHelpersTest, StoreSectionsExperimentVariablesAndPlainFormats)
{
    using TapJoy::PlacementType;
    EXPECT_EQ(EStoreExtension::GetPlacementType(EStoreSection::Chips), PlacementType::ChipsOfferWall);
    EXPECT_EQ(EStoreExtension::GetPlacementType(EStoreSection::Tickets), PlacementType::TicketsOfferWall);
    // The first two sections are partners without a placement of their own; None is neither, so
    // the expected value comes from the comparison.
    for (const auto section : {EStoreSection::Fizzo, EStoreSection::Velmora, EStoreSection::None}) {
        EXPECT_EQ(EStoreExtension::GetPlacementType(section), PlacementType::None);
        EXPECT_EQ(EStoreExtension::IsPartnerSection(section), section != EStoreSection::None);
    }
    EXPECT_FALSE(EStoreExtension::IsPartnerSection(EStoreSection::Chips));

    const Corvane::Services::DravexAssignmentResult assigned(
        "age-gate", "b", Corvane::Services::StringMap{{"wait", "30"}}, std::nullopt);
    // Starts as stale text to show that a miss overwrites it instead of leaving it.
    std::string value = "stale";
    EXPECT_TRUE(DravexAssignmentResultExtension::TryGetVariableValue(&assigned, "wait", value));
    EXPECT_EQ(value, "30");
    // Variable names are case-sensitive.
    EXPECT_FALSE(DravexAssignmentResultExtension::TryGetVariableValue(&assigned, "Wait", value));
    EXPECT_EQ(value, "");
    value = "stale";
    // A null result counts as a miss, and the value is reset as well.
    EXPECT_FALSE(DravexAssignmentResultExtension::TryGetVariableValue(nullptr, "wait", value));
    EXPECT_EQ(value, "");

    EXPECT_EQ(StringExtensions::Format("{1} / {0}", 3, "dört"), "dört / 3");
}

TEST(TextHelpersTest, EnumConversionsMatchNamesIgnoringCase)
{
    EXPECT_EQ(EnumConversions::Parse<PartnerKind>(StoreSection::PartnerA), PartnerKind::PARTNERA);
    EXPECT_EQ(EnumConversions::ToEnum<StoreSection>("tickets"), StoreSection::Tickets);
    // A name without a counterpart throws; it does not fall back to None.
    EXPECT_THROW(EnumConversions::Parse<PartnerKind>(StoreSection::Chips), Runtime::ArgumentException);
}

} // namespace
