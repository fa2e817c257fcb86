/*
 * Pins the mapping between languages, their codes and their display names.
 */
#include "Core/Utils/LanguagesEnumExtension.h"

#include "Core/Utils/Languages.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(LanguagesEnumExtensionTest, CodesAndNamesOfTheLanguages)
{
    EXPECT_EQ(LanguagesEnumExtension::GetLanguageCode(Languages::English), "en");
    EXPECT_EQ(LanguagesEnumExtension::GetLanguageCode(static_cast<Languages>(7)), "tr");
    // The lookup does not fold case: upper-case "TR" is not taken as Turkish and ends up as
    // English.
    EXPECT_EQ(LanguagesEnumExtension::FromLanguageCode("TR"), Languages::English);
    EXPECT_EQ(LanguagesEnumExtension::GetLanguageString(Languages::Turkish), "Türkçe");
}

} // namespace
