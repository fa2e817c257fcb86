/*
 * Sends one spectator arrival to a table of two and checks that the newcomer joins the spectators
 * and that a single system message appears in the chat.
 */
#include "Core/Remote/Game/Response/SpectatorJoinedGameResponseCommand.h"

#include "TableEntryCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(TableEntryCommandsTest, ASpectatorArrivingIsAnnouncedInTheChat)
{
    SitAtTable(2);
    Receive(MessageText(MessageId::SpectatorJoinedGame, R"({"player":{"uid":55,"name":"Watcher"}})"));
    ASSERT_EQ(Game->GetSpectators().size(), 1U);
    ASSERT_EQ(Chat->GetMessages().size(), 1U);
    EXPECT_TRUE(Chat->GetMessages()[0].IsSystemMessage);
}

} // namespace
} // namespace Quadrel::Core::Testing
