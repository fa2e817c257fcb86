/*
 * Sends chat messages to a dealt table and checks the stored lines: their seat, colour and
 * ownership, and which of them are dropped while chat is switched off.
 */
#include "Core/Remote/Game/Response/ChatMessageResponseCommand.h"

#include "Core/Utils/PlayerColor.h"
#include "HandCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::IsEmpty;

// Adds nothing to its base; it only gives the chat tests a suite of their own.
class ChatCommandTest : public HandCommandsTest
{};

TEST_F(ChatCommandTest, ALineNamesTheSendersSeatAndColour)
{
    Deal();
    // Sender -2 sits at seat 2, which gives the line its colour. User 77 has no seat, so his line
    // is kept with position -1.
    Receive(MessageText(MessageId::ChatMessage,
                        R"({"text":"hi","senderUid":-2,"senderName":"Bot2","signedChatData":"s1"})"));
    Receive(MessageText(MessageId::ChatMessage, R"({"text":"me","senderUid":1001,"senderName":"Me"})"));
    Receive(MessageText(MessageId::ChatMessage, R"({"text":"watcher","senderUid":77,"senderName":"W"})"));
    const auto& lines = Chat->GetMessages();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].SenderPosition, 2);
    EXPECT_EQ(lines[0].Color, PlayerColor::Green);
    EXPECT_EQ(lines[0].MessageUniqueId, "s1");
    EXPECT_FALSE(lines[0].IsMine);
    EXPECT_TRUE(lines[1].IsMine);
    EXPECT_EQ(lines[2].SenderPosition, -1);
}

TEST_F(ChatCommandTest, ChatSwitchedOffDropsOtherPlayersLinesButNotTheBarredNoticeNorHisOwnLine)
{
    // Stays off for the whole test. Another player's line and code 7 leave the chat empty, while
    // code 2 adds a system line.
    Settings->IsChatActive = false;
    Receive(MessageText(MessageId::ChatMessage, R"({"text":"hi","senderUid":-2})"));
    Receive(MessageText(MessageId::ChatMessage, R"({"resultCode":7})"));
    EXPECT_THAT(Chat->GetMessages(), IsEmpty());
    Receive(MessageText(MessageId::ChatMessage, R"({"resultCode":2})"));
    ASSERT_EQ(Chat->GetMessages().size(), 1U);
    EXPECT_TRUE(Chat->GetMessages()[0].IsSystemMessage);
    // The echo of the line he sent himself.
    Receive(MessageText(MessageId::ChatMessage, R"({"text":"hello","senderUid":1001,"senderName":"Me"})"));
    ASSERT_EQ(Chat->GetMessages().size(), 2U);
    EXPECT_EQ(Chat->GetMessages()[1].Content, "hello");
    EXPECT_TRUE(Chat->GetMessages()[1].IsMine);
}

} // namespace
} // namespace Quadrel::Core::Testing
