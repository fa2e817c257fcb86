/*
 * Types into a number field and checks the grouped text, the place of the cursor and the numbers
 * reported.
 */
#include "Engine/Text/InputFieldFormatter.h"
#include "Engine/Text/TextWidgetsTest.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

TEST_F(TextWidgetsTest, ANumberFieldGroupsTheDigitsAndKeepsItsLimitsAtTheEndOfAnEdit)
{
    auto& formatter = _view->Add<InputFieldFormatter>(Item("amount"));
    std::vector<std::int64_t> heard;
    formatter.OnNumberChanged.AddForEventLifetime([&](std::int64_t value) { heard.push_back(value); });

    Item("amount").setProperty("text", "1234567");
    EXPECT_EQ(Text(), "1,234,567");
    Step();
    // The cursor is checked a frame after the text; 9 is the end of 1,234,567.
    EXPECT_EQ(Item("amount").property("cursorPosition").toInt(), 9);

    Item("amount").setProperty("text", "99999999999999999999"); // beyond 64 bits
    EXPECT_EQ(Text(), "999,999,999");

    formatter.OnEndEdit("50");
    formatter.OnEndEdit("");
    formatter.OnEndEdit("2,000,000,000");
    // Only the ends of edits are reported, even when the number stays 99; 50 and the empty text
    // are raised to it.
    EXPECT_EQ(heard, (std::vector<std::int64_t>{99, 99, 999999999}));
    EXPECT_EQ(Text(), "999,999,999");
}

} // namespace
