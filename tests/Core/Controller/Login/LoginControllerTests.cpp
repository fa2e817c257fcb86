/*
 * Drives LoginController through fakes, from the buttons the login screen first offers to the
 * context it switches to at the end. A test adds the services it wants to MasterBound and then
 * calls Open, which builds the controller from them, shows it and hands back the fake view, so the
 * adding has to come first. After that the test plays the outside world by hand: presses go to the
 * view's stored listener, Service->PreLogin answers the pre-login check, and Service->OnState
 * reports the stages of the sign-in. Results are read from plain fields on the view, the service
 * and the transitions.
 */
#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/Concrete/Login/LoginController.h"
#include "Core/Fakes/FakeLoginService.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Tracking/ISumoLogicService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Constants.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// The login screen's looks, recording what the controller asks of them.
class FakeLoginView final : public FakeView, public ILoginView
{
public:
    void SetListener(Handle<ILoginListener> listener) override { Listener = std::move(listener); }
    void SetAppleButtonActive(bool active) override { Apple = active; }
    void SetFacebookButtonActive(bool active) override { Facebook = active; }
    void SetEmailButtonActive(bool active) override { Email = active; }
    void SetGuestButtonActive(bool active) override { Guest = active; }
    void SetGuestButtonInteractable(bool interactable) override { GuestInteractable = interactable; }
    void SetButtonsVisibility(bool visible) override { ButtonsVisible = visible; }
    // Brings the buttons back as well as zeroing the progress, so a true ButtonsVisible can come
    // from here or from SetButtonsVisibility.
    void ResetProgress() override
    {
        ButtonsVisible = true;
        Progress = 0;
    }
    void UpdateProgress(int percentage, bool) override { Progress = percentage; }
    // Returns a finished task, so whoever awaits the end of the progress bar goes on without any
    // animation time passing.
    Task<> CompleteLoginProgress() override
    {
        Progress = 100;
        return Task<>::Completed();
    }

    Handle<ILoginListener> Listener;
    // Apple, Facebook, Email and Guest start as the opposite of what the first test expects, so
    // its checks pass only if the controller really set them.
    bool Apple = true, Facebook = true, Email = true, Guest = false, GuestInteractable = false;
    bool ButtonsVisible = false;
    // Starts at -1 to keep a view whose progress was never touched apart from one that was reset
    // to 0.
    int Progress = -1;
};

// Notes the target of each switch in order and changes no context. Nothing here raises the three
// events; they exist so that subscribers have something to attach to.
class FakeTransitions final : public ITransitionManager
{
public:
    Event<std::shared_ptr<IContext>>& OnContextChanged() override { return _changed; }
    Event<ContextType, ContextType>& OnTransitionCompleted() override { return _completed; }
    Event<>& OnAnimationClosed() override { return _closed; }
    void Initialize(std::shared_ptr<MasterServiceLocator>) override {}
    void Switch(ContextInitializerType target, bool, Task<>) override { Switches.push_back(target); }

    std::vector<ContextInitializerType> Switches;

private:
    Event<std::shared_ptr<IContext>> _changed;
    Event<ContextType, ContextType> _completed;
    Event<> _closed;
};

// Keeps the models it is given instead of showing them. Dispose leaves the list alone, so a test
// that reuses it clears it itself.
class KeptPopups final : public IBasicPopupManager
{
public:
    void CreateBasicPopup(std::shared_ptr<BasicPopupModel> model, bool) override { Popups.push_back(std::move(model)); }
    void Dispose() override {}
    std::vector<std::shared_ptr<BasicPopupModel>> Popups;
};

class CountedViews final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override
    {
        // Joins three fields into one string, so a whole event compares in one go, as in
        // "view/login_page/0".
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

class LoginControllerTest : public ShellTest
{
protected:
    LoginControllerTest()
    {
        // The maker builds a new view on each call, so a test that opens the screen again starts
        // from the default field values.
        Views->Makers[ViewName::LoginView] = [] { return New<FakeLoginView>(); };
        MasterBound->Add<ITransitionManager>(Transitions);
        MasterBound->Add(Game);
    }

    std::shared_ptr<FakeLoginView> Open()
    {
        Controller = New<LoginController>(MasterBound, nullptr);
        // The result of Show is dropped on purpose; Settle runs the work it left pending, so the
        // view exists when it is looked up.
        static_cast<void>(Controller->Show());
        Settle();
        return Views->Last<FakeLoginView>(ViewName::LoginView);
    }

    // Kept out of the constructor because one test needs the screen without a login service.
    void WithLoginService() { MasterBound->Add<ILoginService>(Service); }

    /// Presses the guest button and answers the pre-login check that the press asks for.
    void PressGuest(FakeLoginView& view, PreLoginResult answer = {})
    {
        view.Listener->OnAnyLoginButtonPressed(LoginType::Guest);
        // Offered with TrySetResult because a press that asks for no new check can find the
        // earlier one already answered.
        Service->PreLogin.TrySetResult(std::move(answer));
        Settle();
    }

    std::shared_ptr<FakeLoginService> Service = New<FakeLoginService>();
    std::shared_ptr<FakeTransitions> Transitions = New<FakeTransitions>();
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

    // Calls the listener directly, past the disabled button, so the controller itself has to
    // refuse the press.
    view->Listener->OnAnyLoginButtonPressed(LoginType::Guest);
    Settle();
    EXPECT_FALSE(Controller->HasLoginFlowStarted());
    EXPECT_TRUE(Transitions->Switches.empty());
}

TEST_F(LoginControllerTest, TheShownLoginScreenReachesTheLoginFunnel)
{
    const auto funnel = New<CountingFunnel>();
    MasterBound->Add<ISumoLogicService>(funnel);
    ASSERT_TRUE(Open());
    // Exactly one, so a step reported twice fails as well as one left out.
    EXPECT_EQ(funnel->Interactive, 1);
}

TEST_F(LoginControllerTest, AGuestSignInShowsItsProgressAndOpensTheLobby)
{
    WithLoginService();
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->GuestInteractable);

    PressGuest(*view);
    ASSERT_EQ(Service->Types, std::vector<LoginType>{LoginType::Guest});
    EXPECT_TRUE(Controller->HasLoginFlowStarted());

    // A second press while the sign-in runs starts nothing more.
    PressGuest(*view);
    EXPECT_EQ(Service->Types.size(), 1u);

    Service->OnState(LoginState::LoginStarted, 0);
    EXPECT_FALSE(view->ButtonsVisible);
    Service->OnState(LoginState::LoginProgress, 40);
    EXPECT_EQ(view->Progress, 40);

    // Emptied so that the exact comparison below covers just what the success causes; entries from
    // opening and pressing would break it.
    Remote->Log.clear();
    Service->OnState(LoginState::LoginSuccess, 100);
    Settle();
    EXPECT_EQ(view->Progress, 100);
    EXPECT_EQ(Remote->Log, std::vector<std::string>{"pause"});
    EXPECT_EQ(Transitions->Switches, std::vector<ContextInitializerType>{ContextInitializerType::Menu});
}

TEST_F(LoginControllerTest, ASignInThatReseatsThePlayerOpensTheTable)
{
    WithLoginService();
    // The one difference from the guest sign-in above: with this flag set the same success leads
    // to Game instead of Menu.
    Game->IsReconnect = true;
    const auto view = Open();
    PressGuest(*view);
    Service->OnState(LoginState::LoginSuccess, 100);
    Settle();
    EXPECT_EQ(Transitions->Switches, std::vector<ContextInitializerType>{ContextInitializerType::Game});
}

TEST_F(LoginControllerTest, AFailedOrCancelledSignInSignsOutAndOffersTheButtonsAgain)
{
    WithLoginService();
    const auto view = Open();
    // Both endings run on one controller, so the second round also shows that a failed sign-in
    // leaves it able to start another.
    for (const LoginState end : {LoginState::LoginFailed, LoginState::LoginCancelled}) {
        SCOPED_TRACE(EnumName(end));
        // Read anew in each round, so the check below is for one more logout, whatever the count
        // was before.
        const int logouts = Service->Logouts;
        PressGuest(*view);
        Service->OnState(LoginState::LoginStarted, 0);
        EXPECT_FALSE(view->ButtonsVisible);
        Service->OnState(end, 0);
        Settle();
        EXPECT_EQ(Service->Logouts, logouts + 1);
        EXPECT_TRUE(view->ButtonsVisible);
        EXPECT_FALSE(Controller->HasLoginFlowStarted());
    }
    EXPECT_EQ(Service->Types.size(), 2u);
    EXPECT_TRUE(Transitions->Switches.empty());
}

TEST_F(LoginControllerTest, AFailedPreLoginCheckStartsNoSignIn)
{
    WithLoginService();
    const auto view = Open();
    PressGuest(*view, {.Error = std::make_shared<Error>(ErrorType::Default, "unreachable")});
    EXPECT_TRUE(Service->Types.empty());
    EXPECT_FALSE(Controller->HasLoginFlowStarted());
}

// The stored user id makes opening the screen ask for the pre-login check with no press. The prefs
// outlive the rounds, and that carries the memory of an offered build from one round to the next.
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
    struct Case
    {
        const char* Name;
        PreLoginResult Answer;
        bool Popup, Closable, Buttons;
    };
    // The order matters: the first round stores build 300, so the second, again with 300, gives no
    // popup and shows the buttons. The forced 301 and the failure both give a popup without a left
    // button.
    for (const Case& c : {
             Case{"optional", {.HasOptionalUpdate = true, .StoreUrl = "market://q", .Version = 300}, true, true, false},
             Case{"same build again", {.HasOptionalUpdate = true, .Version = 300}, false, false, true},
             Case{"forced", {.HasForcedUpdate = true, .StoreUrl = "market://q", .Version = 301}, true, false, false},
             Case{"failed", {.Error = std::make_shared<Error>(ErrorType::Default, "down")}, true, false, false},
         }) {
        popups->Popups.clear();
        const auto view = Open();
        // Cleared after opening, so a true value below can only come from the answer to the check.
        view->ButtonsVisible = false;
        // An assertion that stops the test, since back() on an empty vector is undefined.
        ASSERT_FALSE(Service->Forced.empty()) << c.Name;
        EXPECT_TRUE(Service->Forced.back()) << c.Name;
        Service->PreLogin.TrySetResult(c.Answer);
        Settle();
        EXPECT_EQ(!popups->Popups.empty(), c.Popup) << c.Name;
        EXPECT_EQ(view->ButtonsVisible, c.Buttons) << c.Name;
        if (!popups->Popups.empty())
            EXPECT_EQ(popups->Popups[0]->LeftButton.has_value(), c.Closable) << c.Name;
        // Ends this round's controller before the next Open replaces it.
        Controller->Dispose();
    }
    // Still 300 after the round with 301, so a forced update is not remembered as offered.
    EXPECT_EQ(prefs->GetInt(Constants::PrefKeyNewVersionBuildNumber, 0), 300);
    // Only the check that offered the sign-in counted a view of the login page.
    EXPECT_EQ(tracking->Events, std::vector<std::string>{"view/login_page/0"});
}

} // namespace
