/*
 * Calls the task-based chip-gift operations over a scripted web service and completes each with a
 * reply or a failure.
 */
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Service/Friends/FriendGiftChipOperations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST(FriendGiftChipOperationsTest, TheOperationsGiveTheFriendsManagerItsTasks)
{
    const auto web = New<ScriptedWebService>();
    FriendGiftChipOperations operations(web);
    const Task<std::optional<FriendGiftChipStatusModel>> status = operations.FetchStatus();
    web->Answer(R"({"remaining_send_count":3,"collect_chip_from_list":[5],"chips_to_send_per_friend":1000})");
    ASSERT_TRUE(status.IsCompleted());
    // Stops the test on an empty status, because the lines below read its members.
    ASSERT_TRUE(status.Result());
    EXPECT_EQ(status.Result()->RemainingSendCount, 3);
    EXPECT_THAT(status.Result()->CollectChipFromList, ElementsAre(5));

    const Task<std::optional<FriendGiftChipStatusModel>> lost = operations.FetchStatus();
    web->Fail(WebError());
    // The failed fetch still completes its task, with no value in it, so a waiting caller is not
    // left hanging.
    EXPECT_FALSE(lost.Result());

    const Task<ErrorPtr> sent = operations.Send("7");
    EXPECT_EQ(web->Parameter(2, "send_to_list"), "7");
    web->Answer(R"({"status":1})");
    EXPECT_EQ(sent.Result(), nullptr);
    const Task<ErrorPtr> refused = operations.Send("8");
    web->Fail(WebError());
    // For a send the error itself is the result: null after the accepted gift to 7, set after the
    // failed one to 8.
    EXPECT_NE(refused.Result(), nullptr);
}

} // namespace
} // namespace Quadrel::Core::Testing
