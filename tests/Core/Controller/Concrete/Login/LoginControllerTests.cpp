/*
 * Tests the login screen's controller from its opening check to the switch into the lobby or the
 * table. The fakes record what the controller asks of the view, tracking, social network, e-mail
 * popup and context, while the tests play the outside world. They answer the pre-login check
 * through the login service's PreLogin source and push login states through its OnState. Optional
 * services are registered before the screen is opened, and leaving one out is itself a tested
 * case. The second fixture adds a returning player, the social network and e-mail sign-in.
 */
#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/Concrete/Login/LoginController.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginWithEmailController.h"
#include "Core/Fakes/FakeCorvanePackages.h"
#include "Core/Fakes/FakeLoginService.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedTransitions.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/LoginWithEmail/ILoginWithEmailService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Tracking/DummySumoLogicService.h"
#include "Core/Service/Tracking/ISumoLogicService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Handle.h"

#include <gtest/gtest.h>

#include <map>
#include <typeindex>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// The login screen's looks, recording what the controller asks of them.
class FakeLoginView final : public FakeView, public ILoginView
{
public:
    void SetElements(const std::string&, std::int64_t) override {}
    void SetListener(Handle<ILoginListener> listener) override { Listener = std::move(listener); }
    void SetAppleButtonActive(bool active) override { Apple = active; }
    void SetFacebookButtonActive(bool active) override { Facebook = active; }
    void SetEmailButtonActive(bool active) override { Email = active; }
    void SetGuestButtonActive(bool active) override { Guest = active; }
    void SetGuestButtonInteractable(bool interactable) override { GuestInteractable = interactable; }
    void SetButtonsVisibility(bool visible) override
    {
        ButtonsVisible = visible;
        // Once true it stays true, so buttons that flashed up and vanished again are still
        // noticed.
        ButtonsShown = ButtonsShown || visible;
    }
    void ResetProgress() override
    {
        // Goes through SetButtonsVisibility so that a reset also counts as offering the buttons.
        SetButtonsVisibility(true);
        Progress = 0;
    }
    void StartProgress() override
    {
        ButtonsVisible = false;
        Progress = 0;
    }
    void UpdateProgress(int percentage, bool) override { Progress = percentage; }
    void StopProgress() override {}
    Task<> CompleteLoginProgress() override
    {
        Progress = 100;
        // Nothing ever completes _stuck, so awaiting it never ends, and only a time limit in the
        // controller can get past it.
        return HoldsTheBar ? _stuck.GetTask() : Task<>::Completed();
    }

    Handle<ILoginListener> Listener;
    /// The bar's last stretch never ends.
    bool HoldsTheBar = false;
    // The first four start as the opposite of what a screen without a login service should show. A
    // check on them therefore proves that the controller set them.
    bool Apple = true, Facebook = true, Email = true, Guest = false, GuestInteractable = false;
    bool ButtonsVisible = true;
    /// Whether the buttons were ever offered.
    bool ButtonsShown = false;
    // -1 means that no progress has been reported, which differs from a bar started at 0.
    int Progress = -1;

private:
    TaskCompletionSource<> _stuck;
};

class CountedViews final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override
    {
        // An event without a class ends in a slash, as in "email_login/seen/".
        Events.push_back(event.Counter + "/" + event.Kingdom + "/" + event.Class);
    }
    std::vector<std::string> Events;
};

/// Counts the login funnel's login-screen steps.
class CountingFunnel final : public DummySumoLogicService
{
public:
    void OnInteractive() override { ++Interactive; }
    int Interactive = 0;
};

/// The social network as far as the login screen asks: whether its status is known and whether it can be reached.
class FakeSocialNetwork final : public IFacebookService
{
public:
    std::optional<std::string> GetAccessToken() const override { return std::nullopt; }
    std::optional<std::string> GetAuthenticationToken() const override { return std::nullopt; }
    std::optional<std::string> GetFbUserId() const override { return std::nullopt; }
    // Calls back at once, so initialising the network never leaves a test waiting.
    void Init(std::function<void()> callback) override { callback(); }
    void Login(std::function<void()>, Failure) override {}
    void FetchUserProfile(std::function<void(FacebookUser)>, Failure) override {}
    void FetchUserFriends(std::function<void()>, Failure) override {}
    bool HasPermission(const std::string&) const override { return false; }
    bool HasFriendPermission() const override { return false; }
    std::vector<std::int64_t> GetRoster() const override { return {}; }
    void Logout() override {}
    std::string GetProfilePictureUrl(const std::string&, int, int) const override { return {}; }
    void GetReadPermission(std::string, std::function<void()>, Failure) override {}
    void SendAppRequest(std::string, std::vector<std::string>, std::string,
                        std::function<void(IFacebookInAppRequestResult)>, Failure) override
    {}
    bool IsLoggedIn() const override { return false; }
    // Sets both flags, as a status that has arrived makes the network known. Tests that need an
    // unknown status write the fields directly.
    void SetFacebookReachable(bool status) override
    {
        Reachable = status;
        Retrieved = true;
    }
    bool IsFacebookStatusRetrieved() const override { return Retrieved; }
    bool IsFacebookReachable() const override { return Reachable; }
    bool IsUsingLimitedLogin() const override { return false; }
    bool ShouldUseAccessToken() const override { return false; }

    bool Retrieved = false, Reachable = false;
};

/// An e-mail sign-in whose completion the test raises.
class FakeEmailSignIn final : public ILoginWithEmailService
{
public:
    // The service is always enabled, so whether e-mail is offered depends on the other conditions
    // under test.
    bool IsDisabled() const override { return false; }
    const std::string& GetEnteredEmail() const override { return _empty; }
    Task<bool> IsEmailValid(std::string) override { return Task<bool>::FromResult(true); }
    Task<std::pair<bool, std::int32_t>> ValidateEmailCode(std::string, std::string) override
    {
        return Task<std::pair<bool, std::int32_t>>::FromResult({true, 0});
    }
    Task<std::pair<bool, std::int32_t>> RequestCodeToEmail(std::string) override
    {
        return Task<std::pair<bool, std::int32_t>>::FromResult({true, 0});
    }
    void CancelLoginWithEmailProcess() override {}
    // Returned by reference, so the empty value has to be a member that lives as long as the
    // service.
    const std::optional<std::string>& MellicAccessToken() const override { return _none; }
    const std::optional<std::string>& EmailAddress() const override { return _none; }
    std::int32_t ConnectedMailCountToDevice() const override { return 0; }
    void SetConnectedMailCountToDevice(std::int32_t) override {}

private:
    std::string _empty;
    std::optional<std::string> _none;
};

/// The e-mail sign-in popup as its context holds it: it only keeps the data it was opened with.
class FakeEmailPopup final : public BaseController<LoginWithEmailControllerOpenData>, public ILoginWithEmailController
{
public:
    using BaseController::BaseController;
    // Makes the protected open data readable. It is empty when the popup was given none or after a
    // test has reset it.
    std::optional<LoginWithEmailControllerOpenData> Data() const { return ControllerOpenData; }

protected:
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
};

/// A login context that holds the e-mail popup, when the test registers one, and records what is opened.
class FakeLoginContext final : public IContext
{
public:
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
    void Reconnect() override {}
    // Null for a controller that no test registered, which is how a context without an e-mail
    // popup looks.
    std::shared_ptr<IController> Find(const std::type_info& key) const override
    {
        const auto found = Controllers.find(key);
        return found == Controllers.end() ? nullptr : found->second;
    }
    std::shared_ptr<IController> OpenKey(const std::type_info& key,
                                         const std::function<bool(IController&)>& prepare) override
    {
        // Noted before the lookup, so an attempt that ends in null is recorded too.
        Opened.emplace_back(key);
        const auto controller = Find(key);
        // prepare receives the controller before it counts as opened, and may refuse by returning
        // false. An empty prepare accepts.
        if (!controller || (prepare && !prepare(*controller)))
            return nullptr;
        return controller;
    }
    void CloseKey(const std::type_info&) override {}
    bool IsOpenExactly(const std::type_info&) const override { return false; }
    void Dispose() override {}

    // type_info cannot be copied or ordered by a map, so the keys are wrapped in type_index.
    std::map<std::type_index, std::shared_ptr<IController>> Controllers;
    std::vector<std::type_index> Opened;
};

class LoginControllerTest : public ShellTest
{
protected:
    LoginControllerTest()
    {
        Views->Makers[ViewName::LoginView] = [] { return New<FakeLoginView>(); };
        MasterBound->Add<ITransitionManager>(Transitions);
        MasterBound->Add(Game);
    }

    // Makes a new controller on each call and shows it with the given context, or with none. The
    // task from Show is dropped on purpose, as Settle runs the opening as far as it gets. With a
    // login service present, the screen then waits for its pre-login answer. Tests that open
    // repeatedly dispose the previous controller first.
    std::shared_ptr<FakeLoginView> Open(Handle<IContext> context = nullptr)
    {
        Controller = New<LoginController>(MasterBound, std::move(context));
        static_cast<void>(Controller->Show());
        Settle();
        return Views->Last<FakeLoginView>(ViewName::LoginView);
    }

    // Kept out of the constructor because some tests need a screen without the service. Call it
    // before Open, which builds the controller.
    void WithLoginService() { MasterBound->Add<ILoginService>(Service); }

    /// Presses the guest button and answers the pre-login check that the press asks for.
    void PressGuest(FakeLoginView& view, PreLoginResult answer = {})
    {
        view.Listener->OnAnyLoginButtonPressed(LoginType::Guest);
        // The answer has to follow the press. Try makes this harmless when the press asked for no
        // check, as with a second press during a running sign-in.
        Service->PreLogin.TrySetResult(std::move(answer));
        Settle();
    }

    std::shared_ptr<FakeLoginService> Service = New<FakeLoginService>();
    std::shared_ptr<RecordedTransitions> Transitions = New<RecordedTransitions>();
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<LoginController> Controller;
};

TEST_F(LoginControllerTest, WithoutALoginServiceTheGuestButtonIsShownButCannotBePressed)
{
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->Guest);
    EXPECT_FALSE(view->GuestInteractable);
    EXPECT_FALSE(view->Apple);
    EXPECT_FALSE(view->Facebook);
    EXPECT_FALSE(view->Email);
    EXPECT_TRUE(view->ButtonsVisible);

    // Calls the listener directly, past the greyed-out button, so the controller itself has to
    // ignore the press.
    view->Listener->OnAnyLoginButtonPressed(LoginType::Guest);
    Settle();
    EXPECT_FALSE(Controller->HasLoginFlowStarted());
    EXPECT_TRUE(Transitions->Switches.empty());
}

TEST_F(LoginControllerTest, TheShownLoginScreenReachesTheLoginFunnel)
{
    // Registered before the screen opens, because the step is counted as the screen is shown.
    const auto funnel = New<CountingFunnel>();
    MasterBound->Add<ISumoLogicService>(funnel);
    ASSERT_TRUE(Open());
    EXPECT_EQ(funnel->Interactive, 1);
}

TEST_F(LoginControllerTest, AGuestSignInShowsItsProgressAndOpensTheLobby)
{
    WithLoginService();
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->GuestInteractable);

    PressGuest(*view);
    // The service is asked for a sign-in only after the check has been answered well.
    ASSERT_EQ(Service->Types, std::vector<LoginType>{LoginType::Guest});
    EXPECT_TRUE(Controller->HasLoginFlowStarted());

    // A second press while the sign-in runs starts nothing more.
    PressGuest(*view);
    EXPECT_EQ(Service->Types.size(), 1u);

    // From here on the test plays the login service, and the controller turns each state into a
    // call on the view.
    Service->OnState(LoginState::LoginStarted, 0);
    EXPECT_FALSE(view->ButtonsVisible);
    Service->OnState(LoginState::LoginProgress, 40);
    EXPECT_EQ(view->Progress, 40);

    // Drops what was logged while opening, so the comparison covers only what success causes.
    Remote->Log.clear();
    Service->OnState(LoginState::LoginSuccess, 100);
    Settle();
    EXPECT_EQ(view->Progress, 100);
    // Success must pause the remote exactly once and do nothing else to it.
    EXPECT_EQ(Remote->Log, std::vector<std::string>{"pause"});
    EXPECT_EQ(Transitions->Switches, std::vector<ContextInitializerType>{ContextInitializerType::Menu});
}

TEST_F(LoginControllerTest, ASignInGoesToTheTableOnlyForASeatedPlayerAndAStuckBarDelaysItFiveSecondsAtMost)
{
    const auto requests = New<RecordingRequests>();
    MasterBound->Add<IRequestService>(requests);
    WithLoginService();
    // Reconnect, Active and Position describe the game found at sign-in. Target and Sent are the
    // switch and the requests that must follow.
    struct Case
    {
        const char* Name;
        bool Reconnect, Active;
        int Position;
        ContextInitializerType Target;
        std::vector<std::string> Sent;
    };
    // A position of 0 or more is a seat and -1 is none. Only the seated player in an active game
    // returns to the table; the watcher goes to the menu and sends one request to leave.
    for (const Case& c : {
             Case{"fresh", false, false, 0, ContextInitializerType::Menu, {}},
             Case{"reseated", true, true, 2, ContextInitializerType::Game, {}},
             // Someone who only watched is taken out of the room, never back to the table.
             Case{"spectator", true, true, -1, ContextInitializerType::Menu, {"LeaveRoom"}},
         }) {
        SCOPED_TRACE(c.Name);
        Transitions->Switches.clear();
        requests->Sent.clear();
        Game->IsReconnect = c.Reconnect;
        Game->IsGameActive = c.Active;
        Game->MyPosition = c.Position;
        const auto view = Open();
        // Set after opening but before the sign-in succeeds, since the bar's end is awaited only
        // then.
        view->HoldsTheBar = true;
        PressGuest(*view);
        Service->OnState(LoginState::LoginSuccess, 100);
        // 4.5 seconds are still within the five-second limit, and one more makes 5.5, which is
        // past it.
        AdvanceSeconds(4.5);
        EXPECT_TRUE(Transitions->Switches.empty());
        AdvanceSeconds(1);
        EXPECT_EQ(Transitions->Switches, std::vector<ContextInitializerType>{c.Target});
        EXPECT_EQ(requests->Sent, c.Sent);
        // The watcher's game must no longer count as active, while the seated player's must: with
        // Position -1 the expression is false, with 2 it is true.
        EXPECT_EQ(Game->IsGameActive, c.Active && c.Position >= 0);
        // Ends this case's screen before the next one opens, so the old controller cannot react to
        // the states of the new case.
        Controller->Dispose();
    }
}

TEST_F(LoginControllerTest, AFailedOrCancelledSignInSignsOutChecksAgainAndOnlyThenOffersTheButtons)
{
    const auto popups = New<KeptPopups>();
    MasterBound->Add<IBasicPopupManager>(popups);
    WithLoginService();
    const auto view = Open();
    // Answers the opening check first, so the checks seen later are those caused by the end of a
    // sign-in.
    Service->PreLogin.TrySetResult({});
    Settle();
    for (const LoginState end : {LoginState::LoginFailed, LoginState::LoginCancelled}) {
        SCOPED_TRACE(EnumName(end));
        // Remembered on each pass because the same service is used for both endings and its count
        // keeps growing.
        const int logouts = Service->Logouts;
        popups->Popups.clear();
        PressGuest(*view);
        Service->OnState(LoginState::LoginStarted, 0);
        Service->OnState(end, 0);
        Settle();
        // Both endings sign out exactly once, whether or not a popup follows.
        EXPECT_EQ(Service->Logouts, logouts + 1);
        EXPECT_FALSE(Controller->HasLoginFlowStarted());
        // The bar stays until the check that follows lets the player choose again.
        EXPECT_FALSE(view->ButtonsVisible);
        if (end == LoginState::LoginFailed) {
            ASSERT_EQ(popups->Popups.size(), 1u);
            const BasicPopupModel& failed = *popups->Popups[0];
            EXPECT_EQ(failed.UniqueId, "login_failed");
            EXPECT_TRUE(failed.IsOnTop);
            EXPECT_FALSE(failed.CanShowBackground);
            ASSERT_TRUE(failed.RightButton);
            EXPECT_EQ(failed.RightButton->Type, PopupButtonType::Check);
            // After a failure the new check waits for the popup's button. After a cancellation it
            // starts by itself, so there is nothing to press.
            const std::size_t checks = Service->Forced.size();
            failed.RightButton->ButtonAction();
            ASSERT_EQ(Service->Forced.size(), checks + 1);
        } else {
            EXPECT_TRUE(popups->Popups.empty());
        }
        // Either way the latest check must be a forced one, unlike the check made on return from
        // the background.
        EXPECT_TRUE(Service->Forced.back());
        EXPECT_FALSE(view->ButtonsVisible);
        // Answering the new check well is what brings the buttons back.
        Service->PreLogin.TrySetResult({});
        Settle();
        EXPECT_TRUE(view->ButtonsVisible);
    }
    // Two sign-ins for two passes: the checks in between have started none by themselves.
    EXPECT_EQ(Service->Types.size(), 2u);
    EXPECT_TRUE(Transitions->Switches.empty());
}

TEST_F(LoginControllerTest, BackFromTheBackgroundChecksForUpdatesOnlyUntilASignInStarts)
{
    WithLoginService();
    const auto view = Open();
    Service->PreLogin.TrySetResult({});
    Settle();
    const std::size_t checks = Service->Forced.size();
    // Going to the background and coming back must cause one check together, not one each.
    AppEvents->ApplicationPause().Raise(true);
    AppEvents->ApplicationPause().Raise(false);
    ASSERT_EQ(Service->Forced.size(), checks + 1);
    // This check is not forced, in contrast to the one that follows a failed sign-in.
    EXPECT_FALSE(Service->Forced.back());
    Service->PreLogin.TrySetResult({});
    Settle();
    // Without a success action a good answer starts nothing of its own.
    EXPECT_TRUE(Service->Types.empty());

    PressGuest(*view);
    ASSERT_EQ(Service->Types.size(), 1u);
    // Counted after the press, which asked for a check of its own.
    const std::size_t afterPress = Service->Forced.size();
    // With a sign-in running, the return must leave the number of checks as it was.
    AppEvents->ApplicationPause().Raise(false);
    EXPECT_EQ(Service->Forced.size(), afterPress);
}

TEST_F(LoginControllerTest, AFailedPreLoginCheckStartsNoSignIn)
{
    WithLoginService();
    const auto view = Open();
    // The error arrives in the answer itself, so the press ends before the login service is given
    // a type.
    PressGuest(*view, {.Error = std::make_shared<Error>(ErrorType::Default, "unreachable")});
    EXPECT_TRUE(Service->Types.empty());
    EXPECT_FALSE(Controller->HasLoginFlowStarted());
}

TEST_F(LoginControllerTest, OfflineTheCheckAndTheSignInGiveTheConnectionPopupWhoseButtonChecksAfresh)
{
    const auto prefs = New<MemoryPrefs>();
    // A stored user id makes this a returning player, for whom the opening check runs without
    // first-run terms.
    prefs->SetString(Constants::PrefKeyUserId, "7");
    const auto popups = New<KeptPopups>();
    const auto packages = New<FakeCorvanePackages>();
    MasterBound->Add<IPrefs>(prefs);
    MasterBound->Add<IBasicPopupManager>(popups);
    MasterBound->Add<ICorvanePackageProvider>(packages);
    WithLoginService();
    // Has to precede Open, so that the opening check already runs offline.
    packages->Net->Online = false;
    const auto view = Open();
    // The fake starts with visible buttons. Hiding them by hand means that a later true can only
    // come from the controller.
    view->ButtonsVisible = false;

    // Offline, even a good answer to the opening check offers no sign-in.
    Service->PreLogin.TrySetResult({});
    Settle();
    ASSERT_EQ(popups->Popups.size(), 1u);
    EXPECT_EQ(popups->Popups[0]->UniqueId, "disconnected");
    EXPECT_FALSE(view->ButtonsVisible);

    // Back online, the popup's button checks afresh and then offers the buttons.
    packages->Net->Online = true;
    // The popup is only acted on after the connection is back, and its button leads to a forced
    // check.
    popups->Popups[0]->RightButton->ButtonAction();
    EXPECT_TRUE(Service->Forced.back());
    Service->PreLogin.TrySetResult({});
    Settle();
    EXPECT_TRUE(view->ButtonsVisible);

    // Offline at the press: the popup again, and nothing is handed to the login service.
    packages->Net->Online = false;
    // The check itself is answered well here, so it is the missing connection alone that stops the
    // sign-in.
    PressGuest(*view);
    EXPECT_TRUE(Service->Types.empty());
    EXPECT_FALSE(Controller->HasLoginFlowStarted());
    // The list is not cleared in between, so the second entry belongs to the press.
    ASSERT_EQ(popups->Popups.size(), 2u);
    EXPECT_EQ(popups->Popups[1]->UniqueId, "disconnected");
}

TEST_F(LoginControllerTest, AReturningPlayerIsOfferedEachOptionalUpdateOnceAndAForcedOneForEver)
{
    const auto prefs = New<MemoryPrefs>();
    prefs->SetString(Constants::PrefKeyUserId, "7");
    const auto popups = New<KeptPopups>();
    const auto tracking = New<CountedViews>();
    MasterBound->Add<IPrefs>(prefs);
    MasterBound->Add<IBasicPopupManager>(popups);
    MasterBound->Add<ITrackService>(tracking);
    WithLoginService();
    // Popup says whether one appears, Closable whether it has a left button to dismiss it, and
    // Buttons whether sign-in is offered at once. Closable is looked at only when there is a
    // popup.
    struct Case
    {
        const char* Name;
        PreLoginResult Answer;
        bool Popup, Closable, Buttons;
    };
    // The order matters, as the cases share one set of preferences. Build 300 is offered first and
    // then remembered, so the second case passes straight to the buttons. The forced update and
    // the failed check both show a popup that cannot be dismissed.
    for (const Case& c : {
             Case{"optional", {.HasOptionalUpdate = true, .StoreUrl = "market://q", .Version = 300}, true, true, false},
             Case{"same build again", {.HasOptionalUpdate = true, .Version = 300}, false, false, true},
             Case{"forced", {.HasForcedUpdate = true, .StoreUrl = "market://q", .Version = 301}, true, false, false},
             Case{"failed", {.Error = std::make_shared<Error>(ErrorType::Default, "down")}, true, false, false},
         }) {
        popups->Popups.clear();
        // Each case gets a new controller and view, so only the preferences can carry the
        // remembered build over.
        const auto view = Open();
        view->ButtonsVisible = false;
        ASSERT_FALSE(Service->Forced.empty()) << c.Name;
        EXPECT_TRUE(Service->Forced.back()) << c.Name;
        Service->PreLogin.TrySetResult(c.Answer);
        Settle();
        EXPECT_EQ(!popups->Popups.empty(), c.Popup) << c.Name;
        EXPECT_EQ(view->ButtonsVisible, c.Buttons) << c.Name;
        if (!popups->Popups.empty())
            EXPECT_EQ(popups->Popups[0]->LeftButton.has_value(), c.Closable) << c.Name;
        Controller->Dispose();
    }
    // Still 300 after the forced 301: a forced update is not remembered, or it could be skipped
    // next time.
    EXPECT_EQ(prefs->GetInt(Constants::PrefKeyNewVersionBuildNumber, 0), 300);
    // Only the check that offered the sign-in counted a view of the login page.
    EXPECT_EQ(tracking->Events, std::vector<std::string>{"view/login_page/0"});
}

/// A returning player (past the first-run terms) with the social network, tracking and popups at hand.
class SocialSignInTest : public LoginControllerTest
{
protected:
    SocialSignInTest()
    {
        // Set before any screen opens, so the opening check is not held up by first-run terms.
        Prefs->SetString(Constants::PrefKeyUserId, "7");
        MasterBound->Add<IPrefs>(Prefs);
        MasterBound->Add<IFacebookService>(Social);
        MasterBound->Add<ITrackService>(Tracking);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<ILoginWithEmailService>(EmailSignIn);
        WithLoginService();
    }

    // Optional, because the screen offers e-mail only when its context holds this popup. Call it
    // before opening the screen.
    void WithEmailPopup()
    {
        EmailPopup = New<FakeEmailPopup>(MasterBound, Handle<IContext>(Context));
        Context->Controllers[typeid(ILoginWithEmailController)] = EmailPopup;
    }

    /// Opens the screen and answers its first pre-login check with `answer`.
    std::shared_ptr<FakeLoginView> OpenPastPreLogin(PreLoginResult answer = {})
    {
        // Passes the context, unlike the base fixture's default, so the controller can look for
        // the e-mail popup.
        auto view = Open(Handle<IContext>(Context));
        Service->PreLogin.TrySetResult(std::move(answer));
        Settle();
        return view;
    }

    // The same order as PressGuest, but for any kind of sign-in: the press asks for the check,
    // then the check is answered.
    void Press(FakeLoginView& view, LoginType type, PreLoginResult answer = {})
    {
        view.Listener->OnAnyLoginButtonPressed(type);
        Service->PreLogin.TrySetResult(std::move(answer));
        Settle();
    }

    // Looks through all attempts recorded since the list was last cleared, so a test with several
    // cases has to clear it between them.
    bool EmailPopupOpened() const
    {
        return std::ranges::find(Context->Opened, std::type_index(typeid(ILoginWithEmailController))) !=
               Context->Opened.end();
    }

    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    std::shared_ptr<FakeSocialNetwork> Social = New<FakeSocialNetwork>();
    std::shared_ptr<CountedViews> Tracking = New<CountedViews>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<FakeEmailSignIn> EmailSignIn = New<FakeEmailSignIn>();
    std::shared_ptr<FakeLoginContext> Context = New<FakeLoginContext>();
    std::shared_ptr<FakeEmailPopup> EmailPopup;
};

TEST_F(SocialSignInTest, OnlyAPlayerWhoLastCameThroughTheSocialNetworkIsSignedInByHimself)
{
    WithEmailPopup();
    struct Case
    {
        LoginType Last;
        bool Retrieved, Reachable;
        std::vector<LoginType> Started;
        bool Email;
        std::vector<std::string> Events;
    };
    // Only a network known to be down is counted as 1 and followed by the e-mail event. An unknown
    // status is counted as 0, just like a reachable one.
    const std::vector<std::string> up{"view/login_page/0"}, down{"view/login_page/1", "email_login/seen/"};
    // The last kind decides whether a sign-in starts by itself, and the present status decides
    // which. A player who last used Facebook gets FacebookDown when the network is down, and the
    // reverse. With an unknown status nothing starts, even if the reachable flag is set. Other
    // players get the buttons, and e-mail among them only when the network is known to be down.
    for (const Case& c : {
             Case{LoginType::Facebook, true, true, {LoginType::Facebook}, false, up},
             Case{LoginType::FacebookDown, true, true, {LoginType::Facebook}, false, up},
             Case{LoginType::Facebook, true, false, {LoginType::FacebookDown}, false, down},
             Case{LoginType::FacebookDown, true, false, {LoginType::FacebookDown}, false, down},
             Case{LoginType::Facebook, false, false, {}, false, up},
             Case{LoginType::FacebookDown, false, true, {}, false, up},
             Case{LoginType::Guest, true, false, {}, true, down},
             Case{LoginType::Apple, true, true, {}, false, up},
             Case{LoginType::None, true, false, {}, true, down},
             Case{LoginType::None, false, false, {}, false, up},
         }) {
        SCOPED_TRACE(std::string(EnumName(c.Last)) + (c.Retrieved ? " known" : " unknown") +
                     (c.Reachable ? " up" : " down"));
        Service->Types.clear();
        Service->LastType = c.Last;
        Tracking->Events.clear();
        // Written directly rather than through SetFacebookReachable, which would make every status
        // a known one.
        Social->Retrieved = c.Retrieved;
        Social->Reachable = c.Reachable;
        const auto view = Open(Handle<IContext>(Context));
        // Nothing can be pressed while the screen checks: a player signed in by himself never sees the buttons.
        EXPECT_FALSE(view->ButtonsVisible);
        Service->PreLogin.TrySetResult({});
        Settle();
        // Uses the sticky flag, since a brief flash of the buttons would be missed by looking only
        // at their final state.
        EXPECT_EQ(view->ButtonsShown, c.Started.empty());
        EXPECT_EQ(Service->Types, c.Started);
        EXPECT_EQ(Controller->HasLoginFlowStarted(), !c.Started.empty());
        EXPECT_EQ(view->Email, c.Email);
        EXPECT_TRUE(view->Facebook);
        EXPECT_EQ(Tracking->Events, c.Events);
        // Ends this screen, so that it does not answer the next case's check or add to its events.
        Controller->Dispose();
    }
}

TEST_F(SocialSignInTest, TheEmailButtonIsOfferedOnlyWhereThereIsAnEmailPopupToOpen)
{
    // Makes the status known and down, the condition for offering e-mail. The context holds no
    // e-mail popup here, so the button must still stay hidden.
    Social->SetFacebookReachable(false);
    const auto view = OpenPastPreLogin();
    EXPECT_FALSE(view->Email);
    EXPECT_TRUE(view->ButtonsVisible);
    // The unreachable network is still counted as seen by the player.
    EXPECT_EQ(Tracking->Events, (std::vector<std::string>{"view/login_page/1", "email_login/seen/"}));
}

TEST_F(SocialSignInTest, TheSocialButtonUsesTheNetworkThenAStoredTokenThenEmail)
{
    WithEmailPopup();
    // FbUserId is the stored network id and LastSuccess that of the last successful sign-in, with
    // "0" for none. Token says whether the login service holds a token for LastSuccess.
    struct Case
    {
        const char* Name;
        bool Retrieved, Reachable;
        const char *FbUserId, *LastSuccess;
        bool Token;
        std::vector<LoginType> Started;
        const char* FbUserIdAfter;
    };
    // A reachable network wins. Known to be down, a stored id such as 55 is enough. Otherwise a
    // token for the last account is used, and its id 56 replaces the stored one, even over 55 when
    // the status is unknown. Without a token, an unknown status makes the stored 55 useless, and
    // e-mail is all that is left.
    for (const Case& c : {
             Case{"reachable", true, true, "0", "0", false, {LoginType::Facebook}, "0"},
             Case{"down, signed in before", true, false, "55", "0", false, {LoginType::FacebookDown}, "55"},
             Case{"down, last account's token", true, false, "0", "56", true, {LoginType::FacebookDown}, "56"},
             Case{"unknown, last account's token", false, false, "55", "56", true, {LoginType::FacebookDown}, "56"},
             Case{"down, no token", true, false, "0", "56", false, {}, "0"},
             Case{"unknown, nobody", false, true, "55", "0", false, {}, "55"},
         }) {
        SCOPED_TRACE(c.Name);
        Social->Retrieved = c.Retrieved;
        Social->Reachable = c.Reachable;
        Prefs->SetString(Constants::PrefKeyFbUserId, c.FbUserId);
        Prefs->SetString(Constants::PrefKeyLastSuccessFbUserId, c.LastSuccess);
        // The list names the account that has a token. Left empty, the last successful id alone
        // does not help.
        Service->TokenHolders = c.Token ? std::vector<std::string>{c.LastSuccess} : std::vector<std::string>{};
        Service->Types.clear();
        Context->Opened.clear();
        // Removes the data of the case before, so data found later must come from this press.
        EmailPopup->SetControllerData(std::nullopt);
        const auto view = OpenPastPreLogin();
        Press(*view, LoginType::Facebook);
        EXPECT_EQ(Service->Types, c.Started);
        // The id changes only when the last account's token is used. In the other cases it must be
        // left alone.
        EXPECT_EQ(Prefs->GetString(Constants::PrefKeyFbUserId, "0"), c.FbUserIdAfter);
        // With no way through the network, the player may prove his e-mail address instead.
        EXPECT_EQ(EmailPopupOpened(), c.Started.empty());
        if (c.Started.empty()) {
            ASSERT_TRUE(EmailPopup->Data());
            // The popup was reached through the social button, and the data has to say so. The
            // e-mail button sets this to true.
            EXPECT_FALSE(EmailPopup->Data()->IsFromButton);
        }
        Controller->Dispose();
    }
}

TEST_F(SocialSignInTest, TheEmailButtonOpensItsPopupAfterAGoodPreLoginAndACompletedEmailSignInStartsOne)
{
    WithEmailPopup();
    Social->SetFacebookReachable(false);
    const auto view = OpenPastPreLogin();
    EXPECT_TRUE(view->Email);
    // Drops the events counted while opening, so that only the click remains to be compared.
    Tracking->Events.clear();

    // With a failed check the press must neither open the popup nor count as a click.
    Press(*view, LoginType::Email, {.Error = std::make_shared<Error>(ErrorType::Default, "down")});
    EXPECT_FALSE(EmailPopupOpened());
    EXPECT_TRUE(Tracking->Events.empty());

    Press(*view, LoginType::Email);
    EXPECT_TRUE(EmailPopupOpened());
    ASSERT_TRUE(EmailPopup->Data());
    EXPECT_TRUE(EmailPopup->Data()->IsFromButton);
    EXPECT_EQ(Tracking->Events, std::vector<std::string>{"email_login/click/"});
    // Opening the popup is not a sign-in yet. One starts only when the e-mail process reports its
    // completion.
    EXPECT_TRUE(Service->Types.empty());

    // A completed e-mail sign-in uses the FacebookDown kind. No further check is answered here, so
    // the sign-in has to start directly from the event.
    EmailSignIn->OnLoginProcessCompleted.Raise();
    EXPECT_EQ(Service->Types, std::vector<LoginType>{LoginType::FacebookDown});

    // Once the screen has gone, a completed e-mail sign-in is no longer its business.
    Controller->Dispose();
    Settle();
    EmailSignIn->OnLoginProcessCompleted.Raise();
    // The count stays at one, so the disposed screen has let go of the event, though the service
    // that raises it lives on.
    EXPECT_EQ(Service->Types.size(), 1u);
}

TEST_F(SocialSignInTest, ASignInCancelledAtTheSocialStepChecksAgainWithoutAPopupAndOffersTheButtons)
{
    Social->SetFacebookReachable(true);
    Service->LastType = LoginType::Facebook;
    const auto view = OpenPastPreLogin();
    // No button was pressed: the good answer to the opening check has started this sign-in by
    // itself.
    ASSERT_EQ(Service->Types, std::vector<LoginType>{LoginType::Facebook});
    Service->OnState(LoginState::LoginStarted, 0);
    EXPECT_FALSE(view->ButtonsVisible);

    // The login service forgets the last kind after a cancelled sign-in, so the retry does not sign in again.
    Service->LastType = LoginType::None;
    const std::size_t checks = Service->Forced.size();
    // Must cause one forced check without any action by the player, which the next lines confirm
    // before answering it.
    Service->OnState(LoginState::LoginCancelled, 0);
    Settle();
    ASSERT_EQ(Service->Forced.size(), checks + 1);
    EXPECT_TRUE(Service->Forced.back());
    Service->PreLogin.TrySetResult({});
    Settle();
    // Cancelling was the player's own choice, so no error is shown.
    EXPECT_TRUE(Popups->Popups.empty());
    EXPECT_TRUE(view->ButtonsVisible);
    EXPECT_FALSE(Controller->HasLoginFlowStarted());
    // Still the first sign-in only, so the good answer to the second check offered the buttons
    // instead of starting another.
    EXPECT_EQ(Service->Types.size(), 1u);
    EXPECT_EQ(Service->Logouts, 1);
}

} // namespace
