/*
 * Drives the notification consent popup through a fake view, a hand-operated system permission,
 * in-memory prefs and recorded tracking lines. The fixture registers these in the shared locator,
 * and each test builds its controllers from there, so two controllers in one test share the stored
 * date and the permission. A test shows the popup, presses a button through the listener the view
 * was given, answers the permission request itself, and settles the loop before checking. Settling
 * comes before the checks because showing and closing run as asynchronous work.
 */
#include "Core/Controller/Concrete/Notification/NotificationConsentController.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedTracks.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Notification/IPushNotificationService.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class FakeConsentView final : public FakeView, public INotificationConsentView
{
public:
    void SetListener(Handle<INotificationConsentPopupListener> listener) override { Listener = std::move(listener); }
    void SetData(const std::string& userName) override { Name = userName; }

    Handle<INotificationConsentPopupListener> Listener;
    std::string Name;
};

/// The system's permission: a request answers when the test says so.
class SystemPermission final : public IPushNotificationService
{
public:
    NotificationPermissionStatus GetPermissionStatus() const override { return Status; }
    // Keeps the callback instead of calling it, so the popup stays in its waiting state until the
    // test calls Answer.
    void GetUserConsent(std::function<void(bool)> onConsentResult) override { Pending = std::move(onConsentResult); }
    std::string GetUserId() const override { return {}; }
    std::string GetDeviceToken() const override { return {}; }
    void OnUserAuthenticated() override {}
    std::string GetLastRespondedNotificationPayload() const override { return {}; }
    std::shared_ptr<ILocalNotificationService> GetLocalNotificationService() const override { return nullptr; }

    // Ends the pending request as the system dialog would. The status changes before the callback
    // runs, so code that reads GetPermissionStatus inside the callback already sees the grant. A
    // refusal leaves Status as it was. The callback is taken out of Pending first, so a second
    // Answer without a new request calls nothing, and a callback may ask again without its new
    // request being wiped.
    void Answer(bool granted)
    {
        if (granted)
            Status = NotificationPermissionStatus::Authorized;
        if (const auto pending = std::exchange(Pending, nullptr))
            pending(granted);
    }

    NotificationPermissionStatus Status = NotificationPermissionStatus::NotDetermined;
    std::function<void(bool)> Pending;
};

class NotificationConsentTest : public ShellTest
{
protected:
    NotificationConsentTest()
    {
        MasterBound->Add<IPushNotificationService>(Permission);
        MasterBound->Add<IPrefs>(Prefs);
        MasterBound->Add<ITrackService>(Tracks);
        MasterBound->Add<UserModel>(New<UserModel>());
        Views->Makers[ViewName::NotificationConsentView] = [] { return New<FakeConsentView>(); };
    }

    std::shared_ptr<NotificationConsentController> Make() const
    {
        return New<NotificationConsentController>(BoundTo(ContextInitializerType::Menu), nullptr,
                                                  New<CampaignBase>(CampaignId::NotificationConsentCampaign));
    }
    // Starts showing without waiting for the task, then lets the loop run until the view exists.
    // The popup is returned so that the test keeps it alive and can ask whether it is still
    // active.
    std::shared_ptr<NotificationConsentController> Shown()
    {
        auto popup = Make();
        popup->Show().Forget();
        Settle();
        return popup;
    }
    std::shared_ptr<FakeConsentView> View() const
    {
        return Views->Last<FakeConsentView>(ViewName::NotificationConsentView);
    }
    // Writes the same pref key that showing the popup writes. A negative number of days puts the
    // stored moment in the future.
    void LastShownDaysAgo(double days)
    {
        Prefs->SetData(Constants::PrefKeyNotificationConsent, DateTime::Now() - TimeSpan::FromDays(days));
    }

    std::shared_ptr<SystemPermission> Permission = New<SystemPermission>();
    std::shared_ptr<MemoryPrefs> Prefs = std::make_shared<MemoryPrefs>();
    std::shared_ptr<RecordedTracks> Tracks = New<RecordedTracks>();
};

TEST_F(NotificationConsentTest, AsksAgainOnlyMoreThanSevenDaysAfterItWasLastShown)
{
    // No date has been stored yet, and a missing key must count as permission to ask.
    EXPECT_TRUE(Make()->CanShow()) << "never shown";
    struct Case
    {
        double DaysAgo;
        bool Shows;
    };
    // The limit is strict and finer than whole days: 1/86400 of a day is one second, so seven days
    // and one second allows the popup while 6.99 days does not. A date three days ahead, as after
    // the clock was set back, also blocks it.
    for (const Case c : {Case{7.0 + 1.0 / 86'400, true}, Case{6.99, false}, Case{-3, false}, Case{30, true}}) {
        LastShownDaysAgo(c.DaysAgo);
        EXPECT_EQ(Make()->CanShow(), c.Shows) << c.DaysAgo << " days ago";
    }
    // Thirty days would allow the popup by date, as the last case above shows, so the refusal here
    // can come from the permission alone.
    Permission->Status = NotificationPermissionStatus::Authorized;
    LastShownDaysAgo(30);
    EXPECT_FALSE(Make()->CanShow()) << "already allowed";
}

TEST_F(NotificationConsentTest, ShowingStoresTheMomentSoThatTheNextRunDoesNotAskAgain)
{
    const auto popup = Shown();
    ASSERT_TRUE(View());
    EXPECT_TRUE(Prefs->HasKey(Constants::PrefKeyNotificationConsent));
    View()->Listener.Lock()->OnCloseButtonPressed();
    Settle();
    EXPECT_FALSE(popup->IsActive());
    // A new controller over the same prefs stands for the next run: it finds the moment stored a
    // few lines earlier, and zero days is not more than seven.
    EXPECT_FALSE(Make()->CanShow());
    EXPECT_EQ(Tracks->Lines,
              (std::vector<std::string>{"popup notification_consent see   ", "popup notification_consent close   "}));
}

TEST_F(NotificationConsentTest, ARefusalKeepsThePopupUntilThePermissionIsGrantedInTheSettings)
{
    const auto popup = Shown();
    View()->Listener.Lock()->OnApproveButtonPressed();
    // The status stays NotDetermined here, so the popup has to stay up on the strength of the
    // callback's false.
    Permission->Answer(false);
    Settle();
    EXPECT_TRUE(popup->IsActive());
    // Granted in the system settings; the app resumes.
    Permission->Status = NotificationPermissionStatus::Authorized;
    // The argument is the paused flag, so false means the app is back in front. The status was
    // changed without any callback, which leaves this event as the popup's cue to look at it
    // again.
    AppEvents->ApplicationPause().Raise(false);
    Settle();
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(NotificationConsentTest, AGrantInTheDialogClosesThePopup)
{
    const auto popup = Shown();
    View()->Listener.Lock()->OnApproveButtonPressed();
    Permission->Answer(true);
    Settle();
    EXPECT_FALSE(popup->IsActive());
    // Index 0 holds the line for the popup being seen; the click follows it.
    EXPECT_EQ(Tracks->Lines.at(1), "popup notification_consent click accept  ");
}

} // namespace
