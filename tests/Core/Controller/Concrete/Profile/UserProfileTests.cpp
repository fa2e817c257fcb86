/*
 * Covers the player profile: which tab opens, the friend button, closing after a gift, and the
 * rules for gifts, achievements and the win ratio. The profile tests open the controller through a
 * context, so that closing is seen there as well as in the view, and the fake view reports tab
 * changes back as the real buttons would. The gift section is also tested alone, with a clock the
 * test moves forward. The last three tests call plain functions with made-up data and need no
 * loop.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Profile/AchievementsSectionController.h"
#include "Core/Controller/Concrete/Profile/GiftsSectionController.h"
#include "Core/Controller/Concrete/Profile/StatisticsSectionController.h"
#include "Core/Controller/Concrete/Profile/UserProfileController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedTracks.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/TablePlayer.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class FakeStatistics final : public IStatisticProfileSectionView
{
public:
    void SetSectionActive(bool active) override { Active = active; }
    // Written as won/played, the reverse of the parameter order, so 3 wins in 8 games reads "3/8".
    // The ratio is left out.
    void Fill(std::int64_t played, std::int64_t won, float) override
    {
        Filled = std::to_string(won) + "/" + std::to_string(played);
    }
    bool Active = false;
    std::string Filled;
};

class FakeLevel final : public ILevelProfileSectionView
{
public:
    void SetSectionActive(bool active) override { Active = active; }
    void Fill(const UserProfile&) override { ++Fills; }
    void SetVip(const ProfileVipGrade& grade) override { Grade = grade.Grade; }
    bool Active = false;
    int Fills = 0;
    int Grade = 0;
};

class FakeGifts final : public IGiftSectionView
{
public:
    void SetSectionActive(bool active) override { Active = active; }
    void SetListener(Handle<IGiftSectionListener> listener) override { Listener = std::move(listener); }
    void SetData(std::map<GiftCategory, std::vector<GiftPtr>>, SpriteAtlasPtr, SpriteAtlasPtr,
                 const GiftCardState& state) override
    {
        Last = state;
    }
    void RefreshAdapters(const GiftCardState& state) override
    {
        // Refreshes counts later updates, not the first SetData, which makes it possible to show
        // that nothing was redrawn after a point in time.
        Last = state;
        ++Refreshes;
    }
    bool Active = false;
    Handle<IGiftSectionListener> Listener;
    GiftCardState Last;
    int Refreshes = 0;
};

class FakeProfileView final : public FakeView, public IUserProfileView
{
public:
    void SetListener(Handle<IUserProfileListener> listener) override { Listener = std::move(listener); }
    // Choosing a section makes the view press the tab's button, so the controller is called back
    // during its own call. The listener has to be set before this is used.
    void SetSectionActive(ProfileTab tab) override
    {
        Listener.Lock()->OnTabButtonSelected(static_cast<int>(tab), Name(tab));
    }
    void UpdateFriendButtonState(bool isFriend, bool isInteractable) override
    {
        FriendButton = {isFriend, isInteractable};
    }
    void Fill(const ProfileViewData& data) override { Data = data; }
    std::shared_ptr<IProfileSectionView> GetProfileSectionView(ProfileSection section) override
    {
        switch (section) {
        case ProfileSection::Statistics: return Statistics;
        case ProfileSection::Level: return Level;
        case ProfileSection::Gifts: return Gifts;
        // The remaining sections have no fake here, so the controller has to cope with a null
        // section view.
        default: return nullptr;
        }
    }
    // The name a tab is tracked under. SendGift is the exception that does not use its
    // enumerator's name; the tracking check uses the same function, so the two agree.
    static std::string Name(ProfileTab tab)
    {
        return tab == ProfileTab::SendGift ? "send_gift" : std::string(EnumName(tab));
    }

    Handle<IUserProfileListener> Listener;
    ProfileViewData Data;
    std::optional<std::pair<bool, bool>> FriendButton;
    std::shared_ptr<FakeStatistics> Statistics = New<FakeStatistics>();
    std::shared_ptr<FakeLevel> Level = New<FakeLevel>();
    std::shared_ptr<FakeGifts> Gifts = New<FakeGifts>();
};

// Lets the tests open and close the profile by its interface and ask whether it still counts as
// open.
class ProfileContext final : public BaseContext
{
public:
    explicit ProfileContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<IUserProfileController>(New<UserProfileController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class UserProfileTest : public ShellTest
{
protected:
    UserProfileTest()
    {
        User->UserId = "1";
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<IFriendsManager>(Friends);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<ITrackService>(Tracks);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<ActiveGameModel>(Game);
        Views->Makers[ViewName::ProfileView] = [] { return New<FakeProfileView>(); };
        Context = New<ProfileContext>(BoundTo(ContextInitializerType::Menu));
    }
    ~UserProfileTest() override { Context->Dispose(); }

    // Opens a profile with 3 wins in 8 games and Gold VIP data. The own profile is recognised by
    // comparing the id with the user's "1", so uid 1 is the player and 2 is somebody else.
    // Experience is left out unless asked for, since the level tab depends on it. Settling before
    // the return means that the view and the tab are ready.
    std::shared_ptr<UserProfileController> Open(std::int64_t uid, ProfileTab tab, bool withExperience = false)
    {
        UserProfile profile{
            .IsMe = std::to_string(uid) == *User->UserId, .Uid = uid, .Name = "player", .GameCount = 8, .WinCount = 3};
        if (withExperience)
            profile.ExperienceInfo = UserProfile::Experience{.Level = 5, .Percentage = 30};
        auto data = UserProfileOpenData{.Profile = profile, .TabName = tab};
        data.CurrentVipLevel = VipLevel{.LevelBonusGiftPercentage = 10};
        data.UserVipInfo = UserVipInfo{.Level = VipGradeType::Gold};
        const auto controller = Context->Open<IUserProfileController>(std::move(data));
        Settle();
        return As<UserProfileController>(controller);
    }
    std::shared_ptr<FakeProfileView> View() const { return Views->Last<FakeProfileView>(ViewName::ProfileView); }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<RecordedTracks> Tracks = New<RecordedTracks>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    // Shares the request recorder with the profile, so friend requests sent through the manager
    // appear in Requests->Sent.
    std::shared_ptr<FriendsManager> Friends =
        New<FriendsManager>(FriendsManager::Services{.Prefs = std::make_shared<MemoryPrefs>(), .Requests = Requests});
    std::shared_ptr<ProfileContext> Context;
};

TEST_F(UserProfileTest, ATabThatCannotBeUsedShowsTheStatisticsAndIsStillTracked)
{
    struct Case
    {
        ProfileTab Asked;
        std::int64_t Uid;
        bool Experience;
        ProfileTab Shown;
    };
    // The level tab needs both the own profile and experience data: uid 1 with experience gets it,
    // uid 1 without and uid 2 with both fall back to the statistics.
    for (const Case c :
         {Case{ProfileTab::Level, 1, true, ProfileTab::Level}, Case{ProfileTab::Level, 1, false, ProfileTab::Statics},
          Case{ProfileTab::Level, 2, true, ProfileTab::Statics},
          // Outside a table there is no gift section.
          Case{ProfileTab::SendGift, 2, false, ProfileTab::Statics}}) {
        // Cleared in each round so that the last line belongs to this case.
        Tracks->Lines.clear();
        const auto profile = Open(c.Uid, c.Asked, c.Experience);
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->ShownTab(), c.Shown) << EnumName(c.Asked) << " of " << c.Uid;
        EXPECT_EQ(View()->Statistics->Active, c.Shown == ProfileTab::Statics);
        if (c.Shown == ProfileTab::Statics)
            EXPECT_EQ(View()->Statistics->Filled, "3/8");
        ASSERT_FALSE(Tracks->Lines.empty());
        // The line names the tab that was asked for, even where the statistics were shown instead.
        EXPECT_NE(Tracks->Lines.back().find(FakeProfileView::Name(c.Asked)), std::string::npos);
        // Closed and settled so that the next round opens a new profile and does not meet the old
        // one.
        Context->Close<IUserProfileController>();
        Settle();
    }
}

TEST_F(UserProfileTest, TheOwnLevelTabShowsTheVipGradeFromOne)
{
    Open(1, ProfileTab::Level, true);
    EXPECT_TRUE(View()->Level->Active);
    // Gold has to reach the view as 2: the grade on screen counts from one.
    EXPECT_EQ(View()->Level->Grade, 2);
    EXPECT_EQ(View()->Level->Fills, 1);
}

TEST_F(UserProfileTest, AddingAFriendSendsTheRequestAndRemovingOneAsksFirst)
{
    Open(2, ProfileTab::Statics);
    // The same button adds or removes, depending on whether the player is already a friend.
    View()->Listener.Lock()->OnAddFriendPressed();
    EXPECT_EQ(Requests->Sent, std::vector<std::string>{"AddFriend uid=2"});

    auto friendModel = std::make_shared<FriendModel>();
    friendModel->UserId = 2;
    // The open profile has to notice the changed list by itself; it is not opened again before the
    // button state is checked.
    Friends->SetFriends({friendModel});
    ASSERT_TRUE(View()->FriendButton);
    EXPECT_TRUE(View()->FriendButton->first);

    View()->Listener.Lock()->OnAddFriendPressed();
    ASSERT_EQ(Popups->Popups.size(), 1U);
    // The left button backs out: no second request may go out, so the count stays at the one from
    // adding. The right button confirms and sends the removal.
    Popups->Popups.back()->LeftButton->ButtonAction();
    EXPECT_EQ(Requests->Sent.size(), 1U);
    Popups->PressRight();
    EXPECT_EQ(Requests->Sent.back(), "RemoveFriend uid=2");
    EXPECT_NE(Tracks->Lines.back().find("remove_friend"), std::string::npos);
}

TEST_F(UserProfileTest, AGiftSentByThePlayerClosesTheProfileWhileOneSentByAnotherLeavesItOpen)
{
    const auto player = [](std::int64_t uid) {
        auto seated = std::make_shared<TablePlayer>();
        seated->UserId = uid;
        return seated;
    };
    // The player is "1" and looks at the profile of 2. A gift from 3 to 2 leaves the profile open
    // though the receiver is the same, so it is the sender that decides.
    Open(2, ProfileTab::Statics);
    Game->SentGift(player(3), player(2));
    Settle();
    EXPECT_TRUE(Context->IsOpen<UserProfileController>());

    Game->SentGift(player(1), player(2));
    Settle();
    // Closed, not merely hidden: the context no longer counts it among the screens over the table.
    EXPECT_FALSE(Context->IsOpen<UserProfileController>());
}

class GiftsSectionTest : public LoopTest
{
protected:
    GiftsSectionTest()
    {
        User->UserId = "1";
        Section->Start();
    }
    // Runs after a test that has already disposed the section, so Dispose has to bear being called
    // twice.
    ~GiftsSectionTest() override { Section->Dispose(); }

    std::shared_ptr<FakeGifts> View = New<FakeGifts>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    // Declared after the view and the models because members are built in order of declaration and
    // this one takes them in its initializer.
    std::shared_ptr<GiftsSectionController> Section = New<GiftsSectionController>(
        View, GiftsSectionController::Services{
                  .User = User, .ActiveGame = Game, .Requests = Requests, .Timing = New<TweenTimingManager>()});
};

TEST_F(GiftsSectionTest, AChoiceHoldsTheCardsForThreeSecondsAndAClosedPopupCancelsTheWait)
{
    Section->OnGiftSelected(101);
    EXPECT_TRUE(Section->IsWaitingForAnimation());
    ASSERT_FALSE(Requests->Sent.empty());
    // Just past the three seconds, so the check does not rest on the exact moment at which the
    // wait ends.
    AdvanceSeconds(3.1);
    EXPECT_FALSE(Section->IsWaitingForAnimation());

    Section->OnGiftSelected(102);
    Section->Dispose();
    // Counted after Dispose, so a refresh made by disposing itself would not be mistaken for one
    // from the timer.
    const int refreshes = View->Refreshes;
    AdvanceSeconds(3.1);
    // The flag is still set because the code that clears it belongs to the cancelled wait. If the
    // wait had run, it would have called into the view of a closed popup.
    EXPECT_TRUE(Section->IsWaitingForAnimation()) << "the wait's end never ran";
    EXPECT_EQ(View->Refreshes, refreshes);
}

// With a permanent gift of 500 held, another player may be offered a permanent one at 600, but not
// one at an equal 500, nor a drink. On the own profile the held gift does not stand in the way. A
// running wait blocks the choice even there, with no gift held.
TEST(GiftSelection, APermanentGiftGivesWayOnlyToADearerPermanentOne)
{
    const auto gift = [](GiftCategory category, std::int32_t price) {
        return std::make_shared<const Gift>(Gift{.Category = category, .Price = price});
    };
    const GiftPtr held = gift(GiftCategory::Permanent, 500);
    struct Case
    {
        GiftPtr Offered;
        GiftCardState State;
        bool Selectable;
    };
    for (const Case& c : {Case{gift(GiftCategory::Drink, 100), {}, true},
                          Case{gift(GiftCategory::Drink, 100), {.CurrentGift = held}, false},
                          Case{gift(GiftCategory::Permanent, 500), {.CurrentGift = held}, false},
                          Case{gift(GiftCategory::Permanent, 600), {.CurrentGift = held}, true},
                          Case{gift(GiftCategory::Drink, 100), {.CurrentGift = held, .IsMe = true}, true},
                          Case{gift(GiftCategory::Drink, 100), {.IsMe = true, .IsWaiting = true}, false}})
        EXPECT_EQ(IsGiftSelectable(*c.Offered, c.State), c.Selectable) << c.Offered->Price;
}

// Rows come from matching the profile's completed and waiting entries with the catalogue, while
// the progress pairs are completed and total. Bronze has two entries and one is completed, giving
// 1 of 2, and the one found in neither map gets no row. Gold still has its key, with an empty list
// and 0 of 1, so a reader can use at() for it.
TEST(AchievementRows, OnlyStartedAndCompletedAchievementsAreListedButAllAreCounted)
{
    const std::map<AchievementType, std::vector<Achievement>> catalogue{
        {AchievementType::Bronze, {Achievement{.Id = 1, .Limit = 10}, Achievement{.Id = 2, .Limit = 5}}},
        {AchievementType::Silver, {Achievement{.Id = 3, .Limit = 4}, Achievement{.Id = 4, .Limit = 4}}},
        {AchievementType::Gold, {Achievement{.Id = 5, .Limit = 1}}}};
    UserProfile profile;
    profile.CompletedAchievements[1] = {.Id = 1};
    profile.WaitingAchievements[3] = {.Id = 3, .UserCount = 2, .Limit = 4, .Reward = 700};
    profile.WaitingAchievements[4] = {.Id = 4, .UserCount = 0, .Limit = 4};
    // An id the catalogue does not know. It must neither fail the call nor add a row.
    profile.WaitingAchievements[99] = {.Id = 99, .UserCount = 1};
    const auto [rows, progress] = AchievementsSectionController::Rows(profile, catalogue);
    EXPECT_EQ(progress.at(AchievementType::Bronze), std::make_pair(1, 2));
    EXPECT_EQ(progress.at(AchievementType::Gold), std::make_pair(0, 1));
    ASSERT_EQ(rows.at(AchievementType::Bronze).size(), 1U);
    // The completed entry carries no count, so the row shows the catalogue's limit of 10 as
    // reached.
    EXPECT_EQ(rows.at(AchievementType::Bronze)[0].UserCount, 10);
    ASSERT_EQ(rows.at(AchievementType::Silver).size(), 2U);
    EXPECT_TRUE(rows.at(AchievementType::Silver)[0].IsInprogress);
    EXPECT_EQ(rows.at(AchievementType::Silver)[0].Reward, 700);
    // The entry with a count of 0 is listed because the profile has it as waiting; the flag is
    // what sets it apart from 2 of 4.
    EXPECT_FALSE(rows.at(AchievementType::Silver)[1].IsInprogress) << "a count of 0 is not in progress";
    EXPECT_TRUE(rows.at(AchievementType::Gold).empty());
}

TEST(ProfileStatistics, TheWinRatioCountsAtLeastOneGame)
{
    // Won comes first and played second. With no games the divisor is taken as 1, which gives 0
    // and not a division of zero by zero; 1 of 8 gives 0.125.
    EXPECT_EQ(StatisticsSectionController::WinRatio(0, 0), 0.0F);
    EXPECT_FLOAT_EQ(StatisticsSectionController::WinRatio(1, 8), 0.125F);
}

} // namespace
