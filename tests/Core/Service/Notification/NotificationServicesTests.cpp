/*
 * Covers remote push, the facade over it, and the local reminders, all on recording fakes. The
 * push tests raise SDK, ban and pause events and then read the links, tags and permission requests
 * that result. The local tests write translation files to a temporary folder, provide them as the
 * shared localization, and let the reminder centres schedule through the local service into a
 * recording notifier. Reminder times are compared exactly, so a test moves the clock itself where
 * time has to pass.
 */
#include "Core/Fakes/LoggedDuring.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Notification/AndroidLocalNotificationService.h"
#include "Core/Service/Notification/DummyPushNotificationService.h"
#include "Core/Service/Notification/EditorRemoteNotificationService.h"
#include "Core/Service/Notification/GameNotificationCenter.h"
#include "Core/Service/Notification/LocalNotificationCenter.h"
#include "Core/Service/Notification/LocalNotificationsAdapter.h"
#include "Core/Service/Notification/MobileRemoteNotificationService.h"
#include "Core/Service/Notification/NotificationTestFakes.h"
#include "Core/Service/Notification/PushNotificationService.h"
#include "Core/Service/Notification/RewardCenterNextAdItemNotificationCenter.h"
#include "Core/Service/Notification/RewardCenterStickyItemNotificationCenter.h"
#include "Core/Service/TimeBonus/TimeBonusNotificationCenter.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// Builds a click that always has additional data. Passing nullopt leaves the map without a
// gift_link key, which differs from an empty link and from a click that has no data at all.
Platform::PushClick GiftClick(std::optional<std::string> giftLink)
{
    Platform::PushClick click{.ActionId = "open", .LaunchUrl = ""};
    click.AdditionalData.emplace();
    if (giftLink)
        (*click.AdditionalData)["gift_link"] = *giftLink;
    return click;
}

TEST(DummyPushNotificationServiceTest, GrantsNothingKnowsNobodyAndReportsTheRemoteStatus)
{
    // Works without a remote service too and then reports NotDetermined.
    DummyPushNotificationService alone(nullptr);
    EXPECT_EQ(alone.GetPermissionStatus(), NotificationPermissionStatus::NotDetermined);
    DummyPushNotificationService dummy(New<EditorRemoteNotificationService>());
    // Optional, so that a callback that never ran (empty) can be told from one that answered
    // false. The check right after the call also shows that the answer comes before GetUserConsent
    // returns.
    std::optional<bool> consent;
    dummy.GetUserConsent([&](bool given) { consent = given; });
    EXPECT_EQ(consent, false);
    EXPECT_EQ(dummy.GetPermissionStatus(), NotificationPermissionStatus::NotDetermined);
    // The joined text is empty only if all three parts are empty.
    EXPECT_EQ(dummy.GetUserId() + dummy.GetDeviceToken() + dummy.GetLastRespondedNotificationPayload(), "");
    EXPECT_EQ(dummy.GetLocalNotificationService(), nullptr);
}

class PushNotificationsTest : public LoopTest
{
protected:
    // Builds the service inside the test, so a test can set the SDK's permission first and choose
    // the system level. Building it already passes the app id to the SDK and turns off display in
    // the foreground.
    std::shared_ptr<MobileRemoteNotificationService> Make(int systemLevel)
    {
        return New<MobileRemoteNotificationService>(
            _links, _user, _banned, _app,
            MobileRemoteNotificationService::Options{.Sdk = _sdk, .AppId = "app", .SystemLevel = systemLevel});
    }

    std::shared_ptr<ScriptedPushSdk> _sdk = New<ScriptedPushSdk>();
    std::shared_ptr<RecordingDeepLinks> _links = New<RecordingDeepLinks>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<UserBannedData> _banned = New<UserBannedData>();
    std::shared_ptr<FakeApplicationEvents> _app = New<FakeApplicationEvents>();
};

TEST_F(PushNotificationsTest, AGiftClickBecomesALinkWithItsValuesKeptWhole)
{
    const auto push = Make(33);
    EXPECT_EQ(_sdk->AppId, "app");
    EXPECT_FALSE(_sdk->ShownInForeground);
    // The token holds characters that would end or split the query. They come out as %26, %3D, %3F
    // and %23, so "&eventId=9" stays part of the token and cannot act as a second event id. The
    // second click shows that the event id may be text instead of a number, and that "%20", "+"
    // and "/" pass unchanged, so an existing escape is not escaped twice.
    _sdk->OnClicked.Raise(GiftClick(R"({"event_id":12,"token":"ab&eventId=9?x#y"})"));
    _sdk->OnClicked.Raise(GiftClick(R"({"event_id":"7","token":"plain%20+/"})"));
    EXPECT_EQ(_links->Links,
              (std::vector<std::string>{"merrowin-quadrel://gift_by_link?eventId=12&token=ab%26eventId%3D9%3Fx%23y",
                                        "merrowin-quadrel://gift_by_link?eventId=7&token=plain%20+/"}));
}

TEST_F(PushNotificationsTest, AClickWithoutAUsableGiftIsDropped)
{
    const auto push = Make(33);
    Platform::PushClick bare;
    const std::string logged = LoggedDuring([&] {
        // In order: no data at all, no gift_link key, text that is not JSON, an empty link, an
        // event id without a token, and JSON that is not an object. None of them may produce a
        // link or stop the next click from being handled.
        for (const auto& click : {bare, GiftClick(std::nullopt), GiftClick("not json"), GiftClick(""),
                                  GiftClick(R"({"event_id":1})"), GiftClick("[1,2]")})
            _sdk->OnClicked.Raise(click);
    });
    EXPECT_TRUE(_links->Links.empty());
    for (const char* reason : {"no args payload additional data.", "gift_link does not exist.",
                               "gift_link is null or empty and no args payload additional data."})
        EXPECT_NE(logged.find(reason), std::string::npos) << reason;
}

TEST_F(PushNotificationsTest, TheStatusTagWaitsForALevelAndABanOverwritesItUntilTheNextReturn)
{
    const auto push = Make(33);
    _user->UserId = "5";
    push->OnUserAuthenticated();
    // A user id alone is not enough; without a level no tag is written.
    EXPECT_TRUE(_sdk->TagLog.empty());
    _user->Level = 1;
    push->OnUserAuthenticated();
    _banned->OnBanDataReceived.Raise(BanType::Permanent, "");
    _app->ApplicationPause().Raise(true);
    _app->ApplicationPause().Raise(false);
    // The first two lines come from the authentication with level 1. The ban then writes its own
    // value over the tag without removing it first. Coming back from the pause removes the tag and
    // writes status=0 again.
    EXPECT_EQ(_sdk->TagLog, (std::vector<std::string>{"remove status", "add status=0", "add status=Permanent",
                                                      "remove status", "add status=0"}));
}

TEST_F(PushNotificationsTest, BelowSystemLevelThirtyThreeNotificationsAreAllowedWithoutAsking)
{
    const auto push = Make(32);
    // The fake SDK still says NotDetermined, so this answer comes from the system level of 32 and
    // not from the SDK. The prompt below likewise answers true without sending a request.
    EXPECT_EQ(push->GetPermissionStatus(), NotificationPermissionStatus::Authorized);
    bool answer = false;
    push->PromptForPermission([&](bool allowed) { answer = allowed; });
    EXPECT_TRUE(answer);
    EXPECT_TRUE(_sdk->Requests.empty());
}

TEST_F(PushNotificationsTest, ARefusedForGoodPermissionIsAskedForThroughTheSettings)
{
    _sdk->Permission = Platform::PushPermission::Denied;
    _sdk->CanRequest = false;
    const auto push = Make(33);
    const auto facade = New<PushNotificationService>(push, nullptr, _app);
    EXPECT_EQ(facade->GetPermissionStatus(), NotificationPermissionStatus::Denied);
    std::optional<bool> answer;
    facade->GetUserConsent([&](bool allowed) { answer = allowed; });
    // The single true is the flag for falling back to the settings.
    EXPECT_EQ(_sdk->Requests, std::vector<bool>{true});
    // Checks that the optional is still empty, meaning no answer yet; it would also pass for an
    // answer only if the optional were empty.
    EXPECT_FALSE(answer);
    // Plays the user's reply: the fake has kept the callback, and running it carries the answer
    // through the facade.
    _sdk->PendingRequest(true);
    EXPECT_EQ(answer, true);
    // A provisional permission counts as Authorized for the facade.
    _sdk->Permission = Platform::PushPermission::Provisional;
    EXPECT_EQ(facade->GetPermissionStatus(), NotificationPermissionStatus::Authorized);
}

class LocalNotificationsTest : public LoopTest
{
protected:
    LocalNotificationsTest()
    {
        // An output stream does not create missing folders, so the language folder has to exist
        // first.
        std::filesystem::create_directories(_texts.Path() / "en");
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the localization is built on the folder.
        std::ofstream(_texts.Path() / "en" / "Notifications.json")
            << R"({"local_turn_notification_subtitle": "Your turn", "time_bonus_local_notification_title": "Chest",)"
               R"( "reward_video_chip_local_notification_title": "Free chips",)"
               R"( "reward_video_chip_local_notification_message": "Watch for {0}"})";
        _localization = std::make_shared<Platform::Localization>(_texts.Path());
        _localization->SetCurrentLanguageCode("en");
        Platform::Provide<Platform::Localization>(_localization);
    }

    TemporaryFolder _texts;
    std::shared_ptr<Platform::Localization> _localization;
    std::shared_ptr<RecordingLocalNotifier> _notifier = std::make_shared<RecordingLocalNotifier>();
    std::shared_ptr<AndroidLocalNotificationService> _local = New<AndroidLocalNotificationService>(_notifier);
    std::shared_ptr<LocalOnlyNotifications> _facade = New<LocalOnlyNotifications>(_local);
    // Null on purpose for the turn reminder test, which builds its centre without settings. The
    // tests that raise a language change make their own settings model.
    std::shared_ptr<SettingsModel> _settings = nullptr;
};

TEST_F(LocalNotificationsTest, TheChannelIsRegisteredAndSchedulingReplacesTheEarlierNotification)
{
    // Nothing has been called yet, so the channel is registered while the local service is being
    // built.
    ASSERT_EQ(_notifier->Channels.size(), 1u);
    EXPECT_EQ(_notifier->Channels[0].Id, "quadrel_id");
    EXPECT_TRUE(_notifier->Channels[0].EnableVibration);
    _local->ScheduleNotification(900003, "a", "sub", "x", 60);
    _local->ScheduleNotification(900003, "b", "sub", "y", 90);
    // Each schedule cancels its id first, even when nothing is pending, so an id has at most one
    // notification waiting.
    EXPECT_EQ(_notifier->Log,
              (std::vector<std::string>{"cancel 900003", "schedule 900003 a", "cancel 900003", "schedule 900003 b"}));
    EXPECT_EQ(_notifier->Scheduled.at(900003).FireTime, DateTime::Now() + TimeSpan::FromSeconds(90));
    EXPECT_EQ(_local->GetLastRespondedNotificationPayload(), "");
}

TEST_F(LocalNotificationsTest, ATurnReminderFollowsThePauseOfASeatedPlayerDuringAHand)
{
    const auto game = New<ActiveGameModel>();
    // The conditions for a reminder: a hand in play, a seat, and enough tiles in the pile. With a
    // pile of 4 the pause schedules id 900001 fifteen seconds ahead, and the return cancels it.
    game->GameState.SetValue(ActiveGameModel::State::Playing);
    game->MyPosition = 1;
    game->PileCount = 4;
    const auto center = New<GameNotificationCenter>(_facade, _settings, game);
    _local->OnAppPause(true);
    ASSERT_TRUE(_notifier->Scheduled.contains(900001));
    EXPECT_EQ(_notifier->Scheduled.at(900001).FireTime, DateTime::Now() + TimeSpan::FromSeconds(15));
    _local->OnAppPause(false);
    EXPECT_FALSE(_notifier->Scheduled.contains(900001));

    // Each of the next two pauses breaks one condition. First the pile is 3, one below the value
    // that worked; then the pile is 40 but the player has no seat.
    game->PileCount = 3;
    _local->OnAppPause(true);
    game->PileCount = 40;
    game->MyPosition = ActiveGameModel::NoSeat;
    _local->OnAppPause(true);
    EXPECT_FALSE(_notifier->Scheduled.contains(900001));
}

TEST_F(LocalNotificationsTest, RewardCenterRemindersNeedTheirLeadAndFollowTheLanguage)
{
    const auto settings = New<SettingsModel>(std::make_shared<MemoryPrefs>(), "en");
    const auto sticky = New<RewardCenterStickyItemNotificationCenter>(_facade, settings);
    const auto nextAd = New<RewardCenterNextAdItemNotificationCenter>(_facade, settings);
    // Nine minutes ahead is too soon for the sticky item, while eleven is accepted, so its minimum
    // lead lies between the two. The next-ad reminder below accepts thirty seconds.
    sticky->TryToSetNotification(DateTime::Now() + TimeSpan::FromMinutes(9), 500);
    EXPECT_FALSE(sticky->HasScheduled());
    sticky->TryToSetNotification(DateTime::Now() + TimeSpan::FromMinutes(11), 500);
    EXPECT_TRUE(sticky->HasScheduled());
    // The amount passed in fills the {0} of the message.
    EXPECT_EQ(_notifier->Scheduled.at(900014).Text, "Watch for 500");
    nextAd->TryToSetNotification(DateTime::Now() + TimeSpan::FromSeconds(30));
    EXPECT_TRUE(_notifier->Scheduled.contains(900015));

    // Two minutes later the sticky item is 9 minutes away, the distance refused above, and the
    // ad's time passed 90 seconds ago. The language change therefore cancels both instead of
    // writing them again.
    Advance(TimeSpan::FromMinutes(2));
    settings->OnLanguageChanged.Raise();
    EXPECT_FALSE(_notifier->Scheduled.contains(900014));
    EXPECT_FALSE(_notifier->Scheduled.contains(900015));
}

TEST_F(LocalNotificationsTest, AChestReminderIsRewrittenInTheNewLanguageForTheSameTime)
{
    std::filesystem::create_directories(_texts.Path() / "tr");
    std::ofstream(_texts.Path() / "tr" / "Notifications.json")
        << R"({"time_bonus_local_notification_title": "Sandık"})";
    // The fixture built its localization before the "tr" folder existed, so a new one is built
    // over both languages and provided in its place before the centre is made.
    _localization = std::make_shared<Platform::Localization>(_texts.Path());
    _localization->SetCurrentLanguageCode("en");
    Platform::Provide<Platform::Localization>(_localization);
    const auto settings = New<SettingsModel>(std::make_shared<MemoryPrefs>(), "en");
    const auto center = New<TimeBonusNotificationCenter>(New<LocalNotificationsAdapter>(_local), settings);
    // Picks the next noon that is still ahead. At 09:00 that is today, 10800 seconds away; at
    // 12:00 sharp or later it is tomorrow's.
    DateTime noon = DateTime::Now().Date().AddHours(12);
    if (noon <= DateTime::Now())
        noon = noon.AddDays(1);
    center->SetNotification(static_cast<int>((noon - DateTime::Now()).TotalSeconds()));
    ASSERT_TRUE(center->HasScheduled());
    EXPECT_EQ(_notifier->Scheduled.at(900003).Title, "Chest");

    // Time passes before the language changes, so a reminder rewritten with its original delay
    // would land two minutes after noon. The check on FireTime catches that.
    Advance(TimeSpan::FromMinutes(2));
    _localization->SetCurrentLanguageCode("tr");
    settings->OnLanguageChanged.Raise();
    ASSERT_TRUE(_notifier->Scheduled.contains(900003));
    EXPECT_EQ(_notifier->Scheduled.at(900003).Title, "Sandık");
    EXPECT_EQ(_notifier->Scheduled.at(900003).FireTime, noon);

    center->ClearNotification();
    settings->OnLanguageChanged.Raise();
    EXPECT_FALSE(center->HasScheduled());
    EXPECT_FALSE(_notifier->Scheduled.contains(900003)) << "a cancelled reminder is not brought back";
}

} // namespace
