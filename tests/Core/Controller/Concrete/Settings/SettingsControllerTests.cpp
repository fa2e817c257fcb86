/*
 * Plays the settings screen through the listener its controller gives to a fake view, and reads
 * the results from that view, the stored preferences and the recording services. Opening passes a
 * data object, and leaving or signing out writes the settings to preferences that a second model
 * can read back. The privacy tests add consent, account deletion, notifications and updated terms
 * on the same fixture. Some of them bind a further service, and these replace the context, since
 * its controller is built together with it.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/Concrete/Settings/SettingsController.h"
#include "Core/Fakes/FakeLegalData.h"
#include "Core/Fakes/FakeLoginService.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedTransitions.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ScriptedRewardedAds.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Notification/IPushNotificationService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the latest value given to each recorded setter, so a check sees the state the player would
// see at that moment.
class FakeSettingsView final : public FakeView, public ISettingsView
{
public:
    void InitializeSwitchActions() override {}
    void FillView(const SettingsModel& model, const std::vector<std::string>& names, int selected) override
    {
        Sound = model.IsSoundActive();
        Languages = names;
        Selected = selected;
    }
    // The pair holds the policy's badge first and the terms' badge second, so (false, true) means
    // that the terms alone are marked.
    void ConfigureBadges(bool pp, bool tos) override { Badges = {pp, tos}; }
    void SetListener(Handle<ISettingsListener> listener) override { Listener = std::move(listener); }
    void SetInfo(std::int64_t, const std::string&) override {}
    void SetLogoutButtonActive(bool isActive) override { LogoutShown = isActive; }
    void SetCcpaButtonStatus(CcpaState state) override { Ccpa = state; }
    void SetCmpButtonState(bool shouldShow) override { ConsentOffered = shouldShow; }
    void SetAllowNotificationButtonActive(bool isActive) override { NotificationsOffered = isActive; }

    std::shared_ptr<ISettingsListener> Listening() const { return Listener.Lock(); }

    Handle<ISettingsListener> Listener;
    // Optional, so a setting the controller never passed on differs from one passed as false. The
    // same holds for the other optional fields.
    std::optional<bool> Sound;
    std::vector<std::string> Languages;
    int Selected = -1;
    std::optional<bool> LogoutShown;
    std::optional<CcpaState> Ccpa;
    std::optional<bool> NotificationsOffered;
    std::optional<bool> ConsentOffered;
    std::pair<bool, bool> Badges;
};

/// The push permission as the system would keep it: a request answers after the test grants or refuses.
class AskedPermission final : public IPushNotificationService
{
public:
    NotificationPermissionStatus GetPermissionStatus() const override { return Status; }
    // Stores the callback without calling it. The test sets Status first and then calls Pending,
    // so the controller finds both in agreement when it resumes.
    void GetUserConsent(std::function<void(bool)> onConsentResult) override { Pending = std::move(onConsentResult); }
    std::string GetUserId() const override { return {}; }
    std::string GetDeviceToken() const override { return {}; }
    void OnUserAuthenticated() override {}
    std::string GetLastRespondedNotificationPayload() const override { return {}; }
    std::shared_ptr<ILocalNotificationService> GetLocalNotificationService() const override { return nullptr; }

    NotificationPermissionStatus Status = NotificationPermissionStatus::NotDetermined;
    std::function<void(bool)> Pending;
};

/// The ads runtime as far as the settings reach it: its consent dialog.
class ConsentDialogAds final : public ScriptedRewardedAds
{
public:
    bool CanShowConsentSettingsDialog() override { return true; }
    // Notes whether a close button was asked for and reports the dismissal inside the call, so the
    // test needs no further step to end the dialog.
    void ShowConsentSettingsDialog(bool showCloseButton,
                                   std::function<void(const std::optional<std::string>&)> onDismissed) override
    {
        Dialogs.push_back(showCloseButton);
        onDismissed(std::nullopt);
    }
    std::vector<bool> Dialogs;
};

class RecordingTracking final : public ITrackService
{
public:
    // Joins four fields of the event with slashes. An empty field leaves its slash in place, which
    // is why an expected string can begin with one.
    void Track(AnalyticsEvent event) override
    {
        Events.push_back(Format("{0}/{1}/{2}/{3}", event.Kingdom, event.Phylum, event.Class, event.Family));
    }
    std::vector<std::string> Events;
};

// Builds the settings controller in its constructor from the given locator. A service bound later
// calls for a new context, as the tests with ads, push and legal requests show.
class SettingsContext final : public BaseContext
{
public:
    explicit SettingsContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<ISettingsController>(New<SettingsController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class SettingsScreenTest : public ShellTest
{
protected:
    SettingsScreenTest()
    {
        MasterBound->Add<SettingsModel>(Settings);
        MasterBound->Add<UserModel>(New<UserModel>());
        MasterBound->Add<ITransitionManager>(Transitions);
        MasterBound->Add<ILoginService>(Login);
        MasterBound->Add<ITrackService>(Tracking);
        MasterBound->Add<ILegalDataProvider>(Legal);
        MasterBound->Add<IBasicPopupManager>(Popups);
        Views->Makers[ViewName::SettingsView] = [] { return New<FakeSettingsView>(); };
        Remote->Connected.Raise();
        Context = New<SettingsContext>(BoundTo(ContextInitializerType::Menu));
    }
    // Runs before the members are destroyed, so the controller can still reach its fakes while it
    // shuts down.
    ~SettingsScreenTest() override { Context->Dispose(); }

    // The logout flag travels in the data object the controller is opened with. Each call returns
    // the newest view, so a test that reopens the screen has to take the returned one.
    std::shared_ptr<FakeSettingsView> Open(bool logout = true)
    {
        Context->Open<ISettingsController>(SettingsControllerData{.IsLogoutButtonEnabled = logout});
        Settle();
        return Views->Last<FakeSettingsView>(ViewName::SettingsView);
    }
    /// The settings as the next start reads them.
    std::shared_ptr<SettingsModel> Stored() const { return New<SettingsModel>(Prefs, "tr"); }

    // Declared ahead of Settings, whose initializer uses it. Stored reads the same preferences
    // through a fresh model, so it shows what was written and not what is merely held in memory.
    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    std::shared_ptr<SettingsModel> Settings = New<SettingsModel>(Prefs, "tr");
    std::shared_ptr<RecordedTransitions> Transitions = New<RecordedTransitions>();
    std::shared_ptr<FakeLoginService> Login = New<FakeLoginService>();
    std::shared_ptr<RecordingTracking> Tracking = New<RecordingTracking>();
    std::shared_ptr<FakeLegalData> Legal = New<FakeLegalData>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<SettingsContext> Context;
};

// Opening without the data object produces no view at all. With it, the view receives the sound
// state, the language list and the index of the chosen language.
TEST_F(SettingsScreenTest, OpensOnlyWithItsDataAndShowsTheSettingsAndLanguages)
{
    Context->Open<ISettingsController>();
    Settle();
    EXPECT_EQ(Views->Last<FakeSettingsView>(ViewName::SettingsView), nullptr);

    Settings->SetLanguageCode("en");
    const auto view = Open(false);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Sound, true);
    EXPECT_EQ(view->Languages.size(), 2U);
    // The index belongs to "en", set just above, and differs both from the first entry and from
    // the view's starting value of -1.
    EXPECT_EQ(view->Selected, 1);
    EXPECT_EQ(view->LogoutShown, false) << "from the table";
    // The view could still send this press, so the controller itself has to ignore it when logout
    // was not enabled.
    view->Listening()->OnLogoutButtonPressed();
    EXPECT_EQ(Login->Logouts, 0);
}

// Compares the settings at the start of a visit with those at its end. Switching a value twice
// cancels out and sends no event, while two different changes in one visit are reported as one
// event.
TEST_F(SettingsScreenTest, LeavingByBackStoresTheSettingsAndReportsOnlyARealChange)
{
    auto view = Open();
    view->Listening()->ChangeVolume(false);
    view->Listening()->ChangeVolume(true);
    view->Listening()->OnBackButtonPressed();
    Settle();
    EXPECT_THAT(Tracking->Events, IsEmpty()) << "sound off and on again is no change";

    view = Open();
    view->Listening()->ChangeChat(false);
    view->Listening()->OnLanguageButtonPressed(1);
    view->Listening()->OnBackButtonPressed();
    Settle();
    EXPECT_FALSE(Stored()->IsChatActive);
    EXPECT_EQ(Stored()->LanguageCode(), "en");
    ASSERT_EQ(Tracking->Events.size(), 1U);
    // The state before the visit stands ahead of the last slash and the state after it behind.
    // Here c goes from 1 to 0 through ChangeChat(false), and the empty first field accounts for
    // the leading slash.
    EXPECT_EQ(Tracking->Events[0], "/settings/c-1:v-1:f-1:s-1:i-1/c-0:v-1:f-1:s-1:i-1");
}

// No back press takes place, so the storing must come from the sign-out path. The checks follow
// without Settle, which means that everything has to happen within the call.
TEST_F(SettingsScreenTest, SigningOutStoresWhatWasSwitchedInThisVisit)
{
    const auto view = Open();
    view->Listening()->ChangeVolume(false);
    view->Listening()->OnLanguageButtonPressed(1);
    view->Listening()->OnLogoutButtonPressed();
    EXPECT_THAT(Transitions->Switches, ElementsAre(ContextInitializerType::Login));
    EXPECT_EQ(Login->Logouts, 1);
    EXPECT_FALSE(Stored()->IsSoundActive());
    EXPECT_EQ(Stored()->LanguageCode(), "en");
}

using PrivacyToolsTest = SettingsScreenTest;

TEST_F(PrivacyToolsTest, TheOptOutShowsForEveryCaliforniaStateAndItsPageComesUnderTheOverlay)
{
    auto view = Open();
    EXPECT_EQ(view->Ccpa, CcpaState::None);
    // The state is changed while the screen is closed, and the second opening has to pick it up.
    Context->Close<ISettingsController>();
    Settle();
    Legal->Ccpa = CcpaState::OptedOut;
    view = Open();
    EXPECT_EQ(view->Ccpa, CcpaState::OptedOut);

    // Makes the address wait for the test, which leaves time to see the overlay up before the
    // answer arrives.
    Legal->Pending.emplace();
    view->Listening()->OnCcpaButtonPressed();
    Settle();
    EXPECT_TRUE(Loading->IsActive());
    Legal->Pending->TrySetResult("https://privacy.example/ccpa");
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_THAT(Device->OpenedUrls, ElementsAre("https://privacy.example/ccpa"));
}

// Goes through three outcomes of one button: an address in time, an empty address, and one that
// comes after the wait has ended. The last two each show one popup and take the overlay down.
TEST_F(PrivacyToolsTest, TheDeletionPageOpensWhenItComesInTimeAndOtherwiseThePlayerIsToldOfAnError)
{
    const auto view = Open();
    // Counts all popups of the test, so the expected numbers add up: 0, then 1 after the empty
    // address, then 2 after the wait.
    const auto errorsShown = [this] { return static_cast<int>(Popups->Popups.size()); };
    view->Listening()->OnDeleteAccountButtonPressed();
    Settle();
    EXPECT_THAT(Device->OpenedUrls, ElementsAre("https://privacy.example/delete"));
    EXPECT_EQ(errorsShown(), 0);

    Legal->DeleteUrl.clear();
    view->Listening()->OnDeleteAccountButtonPressed();
    Settle();
    EXPECT_EQ(errorsShown(), 1);
    EXPECT_FALSE(Loading->IsActive());

    // An address that takes longer than the wait is not opened.
    Legal->Pending.emplace();
    view->Listening()->OnDeleteAccountButtonPressed();
    Settle();
    EXPECT_TRUE(Loading->IsActive());
    // Eight steps of one second are enough to outlast the wait. Nothing has answered by then, so
    // the overlay comes down because of the time alone.
    for (int second = 0; second < 8; ++second)
        AdvanceSeconds(1);
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_EQ(errorsShown(), 2);
    Legal->Pending->TrySetResult("https://privacy.example/late");
    Settle();
    // The one address is from the first press. The late answer reaches a request that was already
    // given up and must not open a page over whatever the player is doing now.
    EXPECT_EQ(Device->OpenedUrls.size(), 1u);
}

TEST_F(PrivacyToolsTest, TheAdvertisingConsentIsOfferedWhenTheAdsRuntimeHasItsDialogWhichOpensWithAClose)
{
    auto view = Open();
    // The fixture binds no ads service of its own, and the consent button is then not offered.
    EXPECT_EQ(view->ConsentOffered, false);
    Context->Close<ISettingsController>();
    Settle();
    // The old context goes before the service is bound, and a new one is made after it, so the new
    // controller is built with the ads service in place.
    Context->Dispose();
    const auto ads = New<ConsentDialogAds>();
    MasterBound->Add<IRewardedAdService>(ads);
    Context = New<SettingsContext>(BoundTo(ContextInitializerType::Menu));
    view = Open();
    EXPECT_EQ(view->ConsentOffered, true);
    view->Listening()->OnCmpConsentSettingsButtonPressed();
    // The single entry says that the dialog was opened once and asked for its close button.
    EXPECT_THAT(ads->Dialogs, ElementsAre(true));
}

// Follows the button through a refusal, a later grant outside the app and a reopening. The
// permission status decides whether it shows, so having asked once is not enough to hide it.
TEST_F(PrivacyToolsTest, TheNotificationButtonShowsUntilThePermissionIsGrantedAlsoInTheSystemsSettings)
{
    Context->Dispose();
    const auto push = New<AskedPermission>();
    MasterBound->Add<IPushNotificationService>(push);
    Context = New<SettingsContext>(BoundTo(ContextInitializerType::Menu));
    const auto view = Open();
    EXPECT_EQ(view->NotificationsOffered, true);

    // Refused in the dialog: the button stays, and the overlay comes down.
    view->Listening()->OnAllowNotificationPressed();
    EXPECT_TRUE(Loading->IsActive());
    push->Status = NotificationPermissionStatus::Denied;
    push->Pending(false);
    Settle();
    EXPECT_EQ(view->NotificationsOffered, true);
    EXPECT_FALSE(Loading->IsActive());

    // Granted later in the system's settings: the return to the app hides the button.
    push->Status = NotificationPermissionStatus::Authorized;
    // Raises a pause and then its end, as a visit to the system's settings would. The button has
    // to change on the open view, without the screen being opened again.
    AppEvents->ApplicationPause().Raise(true);
    AppEvents->ApplicationPause().Raise(false);
    EXPECT_EQ(view->NotificationsOffered, false);

    Context->Close<ISettingsController>();
    Settle();
    EXPECT_EQ(Open()->NotificationsOffered, false) << "a granted permission is not asked for again";
}

// Accepting happens by opening the page, but the badge waits for the confirmation. Sending the
// request alone must leave it in place, otherwise a failed acceptance would look done.
TEST_F(PrivacyToolsTest, OpeningUpdatedTermsAcceptsThemAndTheirBadgeGoesOnceTheServerConfirms)
{
    Context->Dispose();
    const auto tosPp = New<TosPpModel>();
    tosPp->TosUpdated = true;
    const auto requests = New<RecordingRequests>();
    MasterBound->Add(tosPp);
    MasterBound->Add<IRequestService>(requests);
    Context = New<SettingsContext>(BoundTo(ContextInitializerType::Menu));
    const auto view = Open();
    EXPECT_EQ(view->Badges, std::pair(false, true));

    view->Listening()->OnPrivacyPolicyButtonPressed();
    EXPECT_TRUE(requests->Take().empty()) << "a policy that did not change is only opened";
    view->Listening()->OnTosButtonPressed();
    EXPECT_THAT(requests->Take(), ElementsAre("Legal"));
    // The request is out but not yet confirmed, so the terms are still marked.
    EXPECT_EQ(view->Badges, std::pair(false, true));
    tosPp->Confirmed(true);
    Settle();
    EXPECT_EQ(view->Badges, std::pair(false, false));
    // Both pages were opened, the unchanged policy as well as the terms, though a request went out
    // for the terms alone.
    EXPECT_EQ(Device->OpenedUrls.size(), 2u);
}

} // namespace
