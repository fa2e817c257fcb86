/*
 * Checks how BubbleText breaks and shortens chat lines, measuring them in UTF-16 units although
 * the strings hold UTF-8.
 */
#include "Core/Controller/Concrete/Game/Chat/BubbleText.h"

#include <gtest/gtest.h>

using Quadrel::Core::BubbleText;

namespace {

TEST(BubbleText, ShortLinesBreakAtSpacesAndALongLineIsCutAfterFiftyCharacters)
{
    EXPECT_EQ(BubbleText::FormatMessageForBubble("merhaba"), "merhaba");
    // The break replaces the space after the first 11 of 19 characters, so no word is split.
    EXPECT_EQ(BubbleText::FormatMessageForBubble("iyi oyunlar herkese"), "iyi oyunlar\nherkese");
    const std::string sixty(60, 'a');
    const std::string cut = BubbleText::FormatMessageForBubble(sixty);
    EXPECT_EQ(cut, std::string(50, 'a') + "...");
}

TEST(BubbleText, LengthsCountUtf16UnitsAndACutNeverSplitsACharacter)
{
    EXPECT_EQ(BubbleText::Utf16Length("çğ"), 2U);
    EXPECT_EQ(BubbleText::Utf16Length("\xF0\x9F\x98\x80"), 2U);
    // Twenty-five faces are fifty units; one more makes the line too long, and the cut keeps whole faces.
    std::string faces;
    for (int i = 0; i < 26; ++i)
        faces += "\xF0\x9F\x98\x80";
    const std::string cut = BubbleText::FormatMessageForBubble(faces);
    // Each face takes four bytes and two units: 50 units hold 25 faces, or 100 bytes, and the
    // three dots make 103.
    EXPECT_EQ(cut.size(), 25U * 4 + 3);
    EXPECT_EQ(BubbleText::Utf16Prefix("a\xF0\x9F\x98\x80", 2), "a");
}

} // namespace
