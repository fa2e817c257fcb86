/*
 * Sends a refused and then an accepted Sit answer, and checks that the first reports its code
 * while the second turns the spectating user into a seated owner.
 */
#include "Core/Remote/Game/Response/SitResponseCommand.h"

#include "TableEntryCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(TableEntryCommandsTest, SittingDownMovesTheSpectatingUserToTheSeatOrReportsWhyNot)
{
    // This seats the user too, so the next steps list them as a spectator, keep just the other
    // player and clear the position before an answer arrives.
    SitAtTable(2);
    const std::vector spectators{std::make_shared<TablePlayer>(TablePlayer{.UserId = 1001, .UserName = "Me"})};
    Game->InitSpectators(spectators);
    const std::vector others{Game->GetPlayers()[1]};
    Game->InitPlayers(others);
    Game->MyPosition = -1;
    std::vector<int> errors;
    Game->OnSitError.AddForEventLifetime([&](int code) { errors.push_back(code); });

    Receive(MessageText(MessageId::Sit, R"({"resultCode":103,"pos":3})"));
    EXPECT_THAT(errors, ElementsAre(static_cast<int>(SitError::UserChipNotEnoughToJoinRoom)));
    Receive(MessageText(MessageId::Sit, R"({"pos":3,"owner":true})"));
    EXPECT_EQ(Game->MyPosition, 3);
    EXPECT_TRUE(Game->AmITableOwner);
    EXPECT_THAT(Game->GetSpectators(), IsEmpty());
    EXPECT_EQ(Game->GetPlayerFromPosition(3)->UserId, 1001);
}

} // namespace
} // namespace Quadrel::Core::Testing
