/*
 * Checks that a chat log keeps its lines in order, tells listeners about each added line at once,
 * and loses the lines but not the listeners when cleared.
 */
#include "Core/Model/Game/ChatMessageModel.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Utils/PlayerColor.h"
#include "Support/PlatformTest.h"

#include <gtest/gtest.h>

namespace Quadrel::Core {
namespace {

class GameChatMessagesTest : public PlatformTest
{};

TEST_F(GameChatMessagesTest, KeepsLinesUntilTheScreenChanges)
{
    GameChatMessages chat;
    std::vector<std::string> heard;
    chat.OnMessageReceived.AddForEventLifetime([&](const ChatMessageModel& line) { heard.push_back(line.Content); });

    ChatMessageModel line;
    line.SenderId = "12";
    line.SenderPosition = 2;
    line.Content = "hi";
    chat.AddMessage(line);
    // A system line has no sender id and position -1 but still a non-empty sender name, so the
    // name alone can't tell it from a player's line.
    const ChatMessageModel system = ChatMessageModel::CreateSystemMessage("joined");
    EXPECT_TRUE(system.IsSystemMessage);
    EXPECT_FALSE(system.SenderId);
    EXPECT_EQ(system.SenderPosition, -1);
    EXPECT_EQ(system.Color, PlayerColor::LightGray);
    EXPECT_FALSE(system.SenderName.empty());
    chat.AddMessage(system);
    EXPECT_EQ(heard, (std::vector<std::string>{"hi", "joined"}));
    EXPECT_EQ(chat.GetMessages().size(), 2u);

    chat.ContextClear();
    EXPECT_TRUE(chat.GetMessages().empty());
    // Clearing raises no event: the count stays at 2 and only the next added line takes it to 3.
    EXPECT_EQ(heard.size(), 2u);
    chat.AddMessage(line);
    EXPECT_EQ(heard.size(), 3u) << "listeners stay registered";
}

} // namespace
} // namespace Quadrel::Core
