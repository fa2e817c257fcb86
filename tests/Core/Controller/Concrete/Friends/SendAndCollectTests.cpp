/*
 * Checks how FriendsInviteController::Choose picks the friends to send gifts to and to collect
 * from, given the friend list and the server's status. Choose is called directly, without a view
 * or service; Friends and Uids turn plain numbers into its input and its answer back into numbers.
 */
#include "Core/Controller/Concrete/Friends/FriendsInviteController.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

std::vector<FriendInfoModel> Friends(std::initializer_list<std::int64_t> uids)
{
    std::vector<FriendInfoModel> list;
    for (const std::int64_t uid : uids)
        list.push_back({.Uid = uid, .ChipAmountForCollect = uid * 10});
    return list;
}

std::vector<std::int64_t> Uids(const std::vector<FriendInfoModel>& list)
{
    std::vector<std::int64_t> uids;
    for (const FriendInfoModel& friendInfo : list)
        uids.push_back(friendInfo.Uid);
    return uids;
}

TEST(SendAndCollectChoice, FriendsAlreadySentToAreLeftOutBeforeTheDaysSendsAreCounted)
{
    const auto list = Friends({1, 2, 3, 4, 5, 6, 7});
    // Leaving out 1 and 3 first gives 2, 4, 5, 6, 7, exactly the five sends allowed. Taking five
    // rows first and then leaving them out would give just 2, 4, 5.
    const FriendGiftChipStatusModel status{.RemainingSendCount = 5, .NotAvailableUidListToSend = {1, 3}};
    EXPECT_EQ(Uids(FriendsInviteController::Choose(list, status).Sends), (std::vector<std::int64_t>{2, 4, 5, 6, 7}));

    // Once the first rows are served the later friends are still reached.
    const FriendGiftChipStatusModel served{.RemainingSendCount = 2, .NotAvailableUidListToSend = {1, 2, 3, 4, 5}};
    EXPECT_EQ(Uids(FriendsInviteController::Choose(list, served).Sends), (std::vector<std::int64_t>{6, 7}));
}

TEST(SendAndCollectChoice, CollectsTheFirstOfTheServersListThatAreStillFriends)
{
    const auto list = Friends({1, 2, 3});
    struct Case
    {
        int Remaining;
        std::vector<std::int64_t> From;
        std::vector<std::int64_t> Collected;
    };
    // In the last case the limit of 2 is used up by 9 and 3; 9 is no friend, so 3 alone is
    // collected and 1 is not reached. The limit cuts the server's list before friends are matched,
    // the reverse of the order for sends.
    for (const Case& c : {Case{0, {1, 2}, {}}, Case{1, {2, 3}, {2}}, Case{5, {9, 3}, {3}}, Case{2, {9, 3, 1}, {3}}})
        EXPECT_EQ(Uids(FriendsInviteController::Choose(
                           list, {.RemainingCollectCount = c.Remaining, .CollectChipFromList = c.From})
                           .Collectables),
                  c.Collected)
            << c.Remaining;
    EXPECT_TRUE(FriendsInviteController::Choose(list, {.RemainingSendCount = 0}).Sends.empty());
}

} // namespace
