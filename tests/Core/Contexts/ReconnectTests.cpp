/*
 * Follows the menu through a lost game server connection: the popup's button starts a reconnect,
 * the pre-login is asked again, a sign-in follows, and the player ends in the menu, at the table
 * or on the login screen. The fixture brings each test to the point where the connection has just
 * dropped. From there a test presses the button, answers the fake pre-login and then reports
 * sign-in states by hand, in that order, because the sign-in starts only once the pre-login has
 * succeeded.
 */
#include "Core/Contexts/ContextFixture.h"
#include "Core/Fakes/FakeLegalData.h"
#include "Core/Fakes/FakeLoginService.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Service/AgeGate/PrivacyGate.h"
#include "Core/Service/Loading/ITransitionController.h"
#include "Core/Service/Session/SessionService.h"
#include "Core/Utils/Util.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

// Starts each test in the menu with the connection lost, and with a room and a table set so that a
// reset of them can be seen.
class ReconnectTest : public ContextTest
{
protected:
    ReconnectTest()
    {
        MasterBound->Add<ILoginService>(_login);
        // The reconnect signs in with the kind used last, so the tests that keep this setting
        // expect a Guest sign-in.
        _session->SetLastLoginType(LoginType::Guest);
        MasterBound->Add<ISessionService>(_session);
        MasterBound->Add<CurrentRoomModel>(_room);
        MasterBound->Add<ActiveGameModel>(_table);
        MasterBound->Add<InfoBarModel>(_infoBar);
        MasterBound->Add<TosPpModel>(_tosPp);
        MasterBound->Add<ILegalDataProvider>(_legal);
        MasterBound->Add<PrivacyGate>(_gate);
        PlayCurtainByItself();
        Transitions->Switch(ContextInitializerType::Menu, false);
        Settle();
        // Holding the pointer keeps the first menu's object alive, so a later context cannot get
        // the same address and pass for it.
        _menu = Current();
        _room->Id = 5;
        _table->CurrentTableId = 7;
        Remote->Disconnected.Raise();
        Settle();
    }

    /// The "disconnected" popup's button.
    void PressReconnect()
    {
        Views->Last<FakePopupView>(ViewName::BasicPopupView)->PressRight();
        Settle();
    }

    std::shared_ptr<FakeLoginService> _login = New<FakeLoginService>();
    std::shared_ptr<SessionService> _session = New<SessionService>(New<MemoryPrefs>(), User);
    std::shared_ptr<CurrentRoomModel> _room = New<CurrentRoomModel>();
    std::shared_ptr<ActiveGameModel> _table = New<ActiveGameModel>();
    std::shared_ptr<InfoBarModel> _infoBar = New<InfoBarModel>();
    std::shared_ptr<TosPpModel> _tosPp = New<TosPpModel>();
    std::shared_ptr<FakeLegalData> _legal = New<FakeLegalData>();
    // Members are initialized in the order of their declaration, so the gate must stay below the
    // legal data and the terms model it is built from.
    std::shared_ptr<PrivacyGate> _gate = New<PrivacyGate>(PrivacyGate::Dependencies{.Legal = _legal, .TosPp = _tosPp});
    std::shared_ptr<TestContext> _menu;
};

TEST_F(ReconnectTest, TheButtonResetsTheScreenStateAndAsksThePreLoginAgain)
{
    PressReconnect();
    EXPECT_EQ(User->Source, "reconnect");
    // The fixture had set table 7 and room 5; the button alone clears both, before the pre-login
    // has answered.
    EXPECT_FALSE(_table->AmIInTable());
    EXPECT_FALSE(_room->IsInLobby());
    EXPECT_THAT(Remote->Log, testing::Contains("reset"));
    EXPECT_THAT(_login->Forced, ElementsAre(true));
    // The pre-login is still unanswered here, so the curtain has to stay up.
    EXPECT_EQ(Curtain->GetState(), ITransitionController::State::Open);
}

TEST_F(ReconnectTest, AFailedOrOutdatedPreLoginEndsOnTheLoginScreen)
{
    // 0 makes the pre-login throw, 1 returns a result that carries an error, and 2 returns one
    // that demands an update. All three must end on the login screen.
    for (const int outcome : {0, 1, 2}) {
        // The later rounds run in a fresh menu, which has seen no disconnect yet and so has no
        // popup to press.
        Remote->Disconnected.Raise();
        Settle();
        PressReconnect();
        if (outcome == 0)
            _login->PreLogin.SetException(InvalidOperationException("offline"));
        else if (outcome == 1)
            _login->PreLogin.SetResult({.Error = std::make_shared<Error>()});
        else
            _login->PreLogin.SetResult({.HasForcedUpdate = true});
        Settle(6);
        EXPECT_EQ(User->CurrentContext, ContextType::Login) << outcome;
        Transitions->Switch(ContextInitializerType::Menu, false);
        Settle();
    }
    // Checked after all three rounds: no sign-in was started in any of them.
    EXPECT_TRUE(_login->Types.empty());
}

TEST_F(ReconnectTest, ASuccessfulSignInGoesBackToTheMenu)
{
    // The stored kind is FacebookDown, yet with the pre-login reporting FacebookStatus as true the
    // sign-in asks for Facebook.
    _session->SetLastLoginType(LoginType::FacebookDown);
    PressReconnect();
    _login->PreLogin.SetResult({.FacebookStatus = true});
    ASSERT_THAT(_login->Types, ElementsAre(LoginType::Facebook));
    _login->OnState(LoginState::LoginProgress, 0);
    // Progress alone must not switch the context; only the final state does.
    EXPECT_EQ(Current(), _menu);
    // The switch disposes the very context whose callback is running.
    _login->OnState(LoginState::LoginSuccess, 0);
    Settle(6);
    // The context type is Menu before and after, so only the changed object proves that a new menu
    // was entered.
    EXPECT_NE(Current(), _menu);
    EXPECT_EQ(User->CurrentContext, ContextType::Menu);
    EXPECT_EQ(Curtain->GetState(), ITransitionController::State::Closed);
}

TEST_F(ReconnectTest, AUserStillSeatedGoesBackToTheTable)
{
    PressReconnect();
    _login->PreLogin.SetResult({});
    // The button has cleared the table, so the id has to be set between the pre-login and the
    // success, which decides between table and menu.
    _table->CurrentTableId = 42; // as the sign-in reply restores it
    _login->OnState(LoginState::LoginSuccess, 0);
    Settle(6);
    EXPECT_EQ(User->CurrentContext, ContextType::Game);
}

TEST_F(ReconnectTest, ASlowConnectionIsToldOnTheInfoBar)
{
    Remote->SlowConnection.Raise();
    // There is no Settle in between: the message is on the bar as soon as the signal has been
    // raised.
    EXPECT_EQ(_infoBar->GetCurrentMessage(), Util::Localized("alert_slow_connection"));
}

TEST_F(ReconnectTest, AFailedSignInOrConnectionSignsOutToTheLoginScreen)
{
    PressReconnect();
    _login->PreLogin.SetResult({});
    EXPECT_THAT(_login->Types, ElementsAre(LoginType::Guest));
    // 9 is no known state. The exception comes out of the callback itself, and the reconnect goes
    // on, as the cancellation below still takes effect.
    EXPECT_THROW(_login->OnState(static_cast<LoginState>(9), 0), ArgumentOutOfRangeException);
    _login->OnState(LoginState::LoginCancelled, 0);
    Settle(6);
    EXPECT_EQ(_login->Logouts, 1);
    EXPECT_EQ(User->CurrentContext, ContextType::Login);

    Transitions->Switch(ContextInitializerType::Menu, false);
    Settle();
    Remote->ConnectionFailed.Raise();
    Settle(6);
    EXPECT_EQ(User->CurrentContext, ContextType::Menu) << "a failed connection outside a reconnect changes nothing";
    Remote->Disconnected.Raise();
    Settle();
    PressReconnect();
    // The same signal that changed nothing above now ends the reconnect, while its pre-login is
    // still open.
    Remote->ConnectionFailed.Raise();
    Settle(6);
    EXPECT_EQ(User->CurrentContext, ContextType::Login);
}

TEST_F(ReconnectTest, ASignInPopupThatABackgroundSignInMeetsEndsItInsteadOfWaitingForEver)
{
    // Outside a reconnect the requests belong to the login screen.
    _legal->State = GdprState::Suspended;
    Task<bool> held = _gate->Await();
    _legal->InitializeLegalData("", "", "", 2);
    // Before the reconnect the same request leaves the wait open, because the login screen could
    // still answer it.
    EXPECT_FALSE(held.IsCompleted());

    PressReconnect();
    _login->PreLogin.SetResult({});
    ASSERT_THAT(_login->Types, ElementsAre(LoginType::Guest));
    // The chain's privacy-state request: the gate's wait is abandoned, which fails the sign-in.
    _legal->InitializeLegalData("", "", "", 2);
    // Nobody can answer a popup during a background sign-in, so the wait is cancelled instead of
    // being left open.
    EXPECT_TRUE(held.IsCanceled());
    // The terms check after the authentication counts as not accepted.
    std::vector<bool> answers;
    _tosPp->OnConfirmed.AddForEventLifetime([&](bool accepted) { answers.push_back(accepted); });
    _tosPp->InvokeTosPpRequired();
    // The refusal comes at once and exactly once, without any screen being asked.
    EXPECT_THAT(answers, ElementsAre(false));
    _login->OnState(LoginState::LoginFailed, 0);
    Settle(6);
    EXPECT_EQ(User->CurrentContext, ContextType::Login);
}

} // namespace
