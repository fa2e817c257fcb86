/*
 * Checks that the info bar queues texts, raises its event per added text and gives each text out
 * once.
 */
#include "Core/Model/Game/InfoBarModel.h"

#include <gtest/gtest.h>

namespace Quadrel::Core {
namespace {

TEST(InfoBarModelTest, TheInfoBarHandsOutTextsOldestFirst)
{
    InfoBarModel infoBar;
    int shown = 0;
    infoBar.OnMessageShow.AddForEventLifetime([&] { ++shown; });
    EXPECT_EQ(infoBar.GetCurrentMessage(), "");
    EXPECT_EQ(shown, 0);
    infoBar.AddMessage("first");
    infoBar.AddMessage("second");
    EXPECT_EQ(shown, 2);
    // Reading removes the text, so the same call gives "second" next.
    EXPECT_EQ(infoBar.GetCurrentMessage(), "first");
    EXPECT_EQ(infoBar.GetCurrentMessage(), "second");
    EXPECT_EQ(infoBar.GetCurrentMessage(), "");
}

} // namespace
} // namespace Quadrel::Core
