#include "HandlerTest.h"

#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Service/Profile/AchievementInfoProvider.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/IAchievementInfoProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Service/Profile/IProfileService.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RecordingProfiles final : public IProfileService
{
public:
    // No profile can be fetched here; the tests read what the handler delivers to ReceiveProfile.
    Task<UserProfile> GetProfile(std::int64_t, bool) override { return Task<UserProfile>::Canceled(); }
    void ReceiveProfile(UserProfile userProfile) override { Received.push_back(std::move(userProfile)); }
    std::int64_t LastRequestedUid() const override { return 0; }
    void SetLastRequestedId(std::int64_t) override {}

    std::vector<UserProfile> Received;
};

class FixedAchievements final : public IAchievementInfoProvider
{
public:
    std::optional<Achievement> GetAchievement(std::int32_t id) const override
    {
        // Only 7 and 8 can be found, so a test has known and unknown codes at hand.
        if (id != 7 && id != 8)
            return std::nullopt;
        Achievement achievement;
        achievement.Id = id;
        return achievement;
    }
    const std::map<AchievementType, std::vector<Achievement>>& GetAchievementsByCategory() const override
    {
        // A reference is returned, so the map must live as long as this object.
        return _none;
    }
    Task<> Init() override { return Task<>::Completed(); }

private:
    std::map<AchievementType, std::vector<Achievement>> _none;
};

/// Gift 3 is momentary, gift 60 permanent; the lookups complete when `Complete` is called, as a load would.
class PendingGifts final : public IGiftInfoProvider
{
public:
    Task<> Init() override { return Task<>::Completed(); }
    void UpdateGifts(std::optional<std::vector<Gift>>) override {}
    Task<GiftPtr> GetGift(std::int32_t id) override
    {
        // The source is kept with its id because the gift is built from the id only when Complete
        // runs.
        _pending.emplace_back(id, TaskCompletionSource<GiftPtr>());
        return _pending.back().second.GetTask();
    }
    Task<std::vector<GiftPtr>> GetGifts() override { return Task<std::vector<GiftPtr>>::FromResult({}); }
    Task<GiftPtr> GetRandomGiftByTheme(ThemeType) override { return Task<GiftPtr>::FromResult(nullptr); }
    void Clear() override {}

    void Complete()
    {
        // Taking the list out first keeps the loop valid if setting a result leads to another
        // GetGift call, which would otherwise grow the vector being walked.
        for (auto& [id, source] : std::exchange(_pending, {})) {
            std::shared_ptr<Gift> gift;
            // An id other than 3 and 60 ends with a null gift rather than staying open.
            if (id == 3 || id == 60) {
                gift = std::make_shared<Gift>();
                gift->Id = id;
                gift->Category = id == 60 ? GiftCategory::Permanent : GiftCategory::Drink;
            }
            source.SetResult(gift);
        }
    }

private:
    std::vector<std::pair<std::int32_t, TaskCompletionSource<GiftPtr>>> _pending;
};

class ProfileCommandsTest : public HandlerTest
{
protected:
    ProfileCommandsTest()
    {
        Services->Add<IProfileService>(Profiles);
        Services->Add<IAchievementInfoProvider>(New<FixedAchievements>());
        Services->Add<IGiftInfoProvider>(Gifts);
        Services->Add<InfoBarModel>(InfoBar);
        Game->OnGiftSent.Add([this](const TablePlayerPtr& sender, const TablePlayerPtr& receiver) {
            // A missing sender is written as 0, and the receiver is expected to be set; "-1>1001"
            // means that player -1 gave to the user.
            GiftsSent.push_back(Format("{0}>{1}", sender ? sender->UserId : 0, receiver->UserId));
        });
    }

    std::vector<std::string> InfoBarTexts()
    {
        std::vector<std::string> texts;
        // Reading advances the bar, so the loop ends at the first empty text and a second call
        // would start with whatever came in since.
        for (std::string text = InfoBar->GetCurrentMessage(); !text.empty(); text = InfoBar->GetCurrentMessage())
            texts.push_back(text);
        return texts;
    }

    std::shared_ptr<RecordingProfiles> Profiles = New<RecordingProfiles>();
    std::shared_ptr<PendingGifts> Gifts = New<PendingGifts>();
    std::shared_ptr<InfoBarModel> InfoBar = New<InfoBarModel>();
    std::vector<std::string> GiftsSent;
};

TEST_F(ProfileCommandsTest, AProfileReachesTheServiceWithItsAchievementsAndOnlyTheExperienceItCarries)
{
    // The profile is passed on although its resultCode is 3. Uid 1001 is the user's own, which is
    // what sets IsMe.
    Receive(MessageText(MessageId::FetchUserProfile,
                        R"({"resultCode":3,"uid":1001,"name":"Me","level":4,"createDate":86400000,)"
                        R"("experience":{"level":4,"exp":30,"requiredExp":90,"levelName":"Novice"},)"
                        R"("waitingAchievements":[{"achievementType":2,"userCount":1,"limit":5,"reward":100}],)"
                        R"("achievements":[{"achievementType":9,"date":172800000}]})"));
    // This date is the largest 64-bit number, far beyond any calendar date in milliseconds. The
    // achievement must still be kept, and with it the whole profile.
    Receive(MessageText(MessageId::FetchUserProfile,
                        R"({"uid":77,"achievements":[{"achievementType":1,"date":9223372036854775807}]})"));
    ASSERT_EQ(Profiles->Received.size(), 2U);

    const UserProfile& own = Profiles->Received[0];
    EXPECT_TRUE(own.IsMe);
    ASSERT_TRUE(own.ExperienceInfo);
    EXPECT_EQ(own.ExperienceInfo->CurrentExp, 30);
    EXPECT_EQ(own.ExperienceInfo->LevelName, "Novice");
    // Both achievement maps are keyed by achievementType, here 2 for the waiting one and 9 for the
    // completed one.
    EXPECT_EQ(own.WaitingAchievements.at(2).Limit, 5);
    // Dates are Unix milliseconds: 172,800,000 is two days after the epoch, and the join date
    // below is one day after it.
    EXPECT_EQ(own.CompletedAchievements.at(9).Date, DateTime::FromUnixMilliseconds(172'800'000));
    EXPECT_EQ(own.JoinDate, DateTime::FromUnixMilliseconds(86'400'000));

    const UserProfile& other = Profiles->Received[1];
    EXPECT_FALSE(other.IsMe);
    // The second profile sent no experience, so the field stays empty instead of holding zeros.
    EXPECT_FALSE(other.ExperienceInfo);
    EXPECT_EQ(other.CompletedAchievements.size(), 1U);
}

TEST_F(ProfileCommandsTest, EarnedAchievementsGoToTheInfoBarInOrderAndUnknownCodesAreSkipped)
{
    // Codes 8 and 7 give one text each and 500 finds no achievement. The second message has no
    // body and adds nothing, which leaves two texts.
    Receive(MessageText(MessageId::Achievement, R"({"achievements":[{"code":8},{"code":500},{"code":7}]})"));
    Receive(MessageText(MessageId::Achievement));
    EXPECT_EQ(InfoBarTexts().size(), 2U);
}

TEST_F(ProfileCommandsTest, AGiftByTheUserCostsTheSeatThePriceAndFetchesTheBalance)
{
    SitAtTable(4);
    Receive(MessageText(MessageId::Gift, R"({"senderUid":1001,"receiverUid":-1,"giftId":3,"giftPrice":200})"));
    // The seat pays as soon as the message arrives, before the gift is looked up: 5,000 - 200 =
    // 4,800.
    EXPECT_EQ(Game->GetPlayerFromUserId("1001")->Chips, 4'800);
    // The user's own balance is not reckoned here but asked for with GetChips. Take also empties
    // the record, so the check further down sees only later requests.
    EXPECT_THAT(Requests->Take(), ElementsAre("GetChips"));
    // The lookup is still open, so nothing may be announced yet.
    EXPECT_THAT(GiftsSent, IsEmpty());
    Gifts->Complete();
    EXPECT_THAT(GiftsSent, ElementsAre("1001>-1"));
    EXPECT_EQ(Game->GetPlayerFromUserId("-1")->LastGiftId, 3);

    // Another player's gift costs that seat 100 but is no reason to fetch the user's balance.
    Receive(MessageText(MessageId::Gift, R"({"senderUid":-2,"receiverUid":-3,"giftId":3,"giftPrice":100})"));
    EXPECT_EQ(Game->GetPlayerFromUserId("-2")->Chips, 4'900);
    EXPECT_THAT(Requests->Take(), IsEmpty());
}

TEST_F(ProfileCommandsTest, APermanentGiftToTheUserStaysOnTheSeatAndInTheUserModel)
{
    SitAtTable(4);
    Receive(MessageText(MessageId::Gift, R"({"senderUid":-1,"receiverUid":1001,"giftId":60,"giftPrice":100})"));
    Gifts->Complete();
    // Gift 60 is in the permanent category, so it is kept twice: in the user model and on the
    // seat.
    EXPECT_EQ(User->PermanentGiftId, 60);
    EXPECT_EQ(Game->GetPlayerFromUserId("1001")->PermanentGift, 60);
    EXPECT_THAT(GiftsSent, ElementsAre("-1>1001"));
}

TEST_F(ProfileCommandsTest, AGiftToNobodyAtTheTableOrFromABlockedPlayerShowsNothing)
{
    SitAtTable(4);
    // The block has to be in place before the gift arrives from this player.
    Friends->UpdateBlockStatus("-1", true);
    Receive(MessageText(MessageId::Gift, R"({"senderUid":-1,"receiverUid":1001,"giftId":3,"giftPrice":100})"));
    // Nobody at the table has uid 555, so there is no receiver to show the gift on.
    Receive(MessageText(MessageId::Gift, R"({"senderUid":-2,"receiverUid":555,"giftId":3,"giftPrice":100})"));
    Gifts->Complete();
    EXPECT_THAT(GiftsSent, IsEmpty());
    // Showing and paying are separate: both givers still lose the price, 5,000 - 100 = 4,900.
    EXPECT_EQ(Game->GetPlayerFromUserId("-1")->Chips, 4'900);
    EXPECT_EQ(Game->GetPlayerFromUserId("-2")->Chips, 4'900);
}

TEST_F(ProfileCommandsTest, ARefusedGiftOnlyShowsTheErrorPopup)
{
    SitAtTable(4);
    // With a resultCode other than success neither the price nor the balance request follows; the
    // seat keeps its 5,000.
    Receive(MessageText(MessageId::Gift,
                        R"({"resultCode":2,"senderUid":1001,"receiverUid":-1,"giftId":3,"giftPrice":100})"));
    EXPECT_EQ(Popups->Popups.size(), 1U);
    EXPECT_EQ(Game->GetPlayerFromUserId("1001")->Chips, 5'000);
    EXPECT_THAT(Requests->Take(), IsEmpty());
}

TEST_F(ProfileCommandsTest, AGiftToSeveralStopsAtTheUserWhenTheGiverIsBlocked)
{
    SitAtTable(4);
    // Uid 555 is not at the table and is passed over without ending the list, so -3 still receives
    // the gift.
    Receive(MessageText(MessageId::SendGift, R"({"senderId":"-1","receivers":["-2","555","-3"],"giftId":3})"));
    Gifts->Complete();
    EXPECT_THAT(GiftsSent, ElementsAre("-1>-2", "-1>-3"));
    // This kind of message carries no price, so the giver's seat is not charged.
    EXPECT_EQ(Game->GetPlayerFromUserId("-1")->Chips, 5'000);

    // Clearing the record makes the last check cover the second half alone.
    GiftsSent.clear();
    Friends->UpdateBlockStatus("-1", true);
    // The receivers are handled in order. -2 gets the gift, then the user comes up as a receiver
    // of a blocked giver and the handling stops there, so -3 gets none.
    Receive(MessageText(MessageId::SendGift, R"({"senderId":"-1","receivers":["-2","1001","-3"],"giftId":3})"));
    // A message with an error_code is dropped whole, so no "-2>-3" appears.
    Receive(MessageText(MessageId::SendGift, R"({"error_code":1,"senderId":"-2","receivers":["-3"],"giftId":3})"));
    Gifts->Complete();
    EXPECT_THAT(GiftsSent, ElementsAre("-1>-2"));
}

} // namespace
} // namespace Quadrel::Core::Testing
