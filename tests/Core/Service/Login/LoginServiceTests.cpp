/*
 * Drives LoginService with scripted events, so each test decides when and how a pre-login call or
 * a sign-in chain ends. The service asks ScriptedFlows for its events; the fake keeps a pointer to
 * each one it hands out, and the test answers the newest and then looks at the reported states,
 * the preferences, the user model and the remote layer's log. The login service and the Facebook
 * service share one preferences object and one reachability state, which the tests set up before
 * signing in. Waiting periods are covered by advancing the test clock.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Service/Login/DummyAppleLoginService.h"
#include "Core/Service/Login/LoginService.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// A pre-login call that the test answers.
class ScriptedPreLogin final : public QueueableEvent<PreLoginResult>
{
public:
    // Only counts the start. The event stays unfinished until Answer is called, which lets a test
    // make a second request while the first is still running.
    void Execute() override { ++Executed; }
    void Answer(PreLoginResult result) { OnEventSucceedWithResult(std::move(result)); }
    int Executed = 0;
};

/// A sign-in chain that the test finishes.
class ScriptedFlow final : public QueueableEvent<>
{
public:
    ScriptedFlow(LoginType type, ILoginFlowFactory::FlowCallbacks callbacks) :
        Type(type), Callbacks(std::move(callbacks))
    {}
    void Execute() override {}
    void Succeed()
    {
        // The callback runs before the event ends, so the service has the outcome by the time
        // whoever waits on the event sees it finish. Fail keeps the same order.
        Callbacks.OnSuccess();
        OnEventSucceeded();
    }
    void Fail(ErrorType type)
    {
        Callbacks.OnFailure(std::make_shared<Error>(type));
        OnEventFailed(std::make_shared<Error>(type));
    }
    LoginType Type;
    ILoginFlowFactory::FlowCallbacks Callbacks;
};

class ScriptedFlows final : public ILoginFlowFactory
{
public:
    std::shared_ptr<QueueableEvent<PreLoginResult>> CreatePreLoginEvent() override
    {
        // The vector also serves as the call counter: its size tells how many pre-login calls the
        // service really started.
        return PreLogins.emplace_back(New<ScriptedPreLogin>());
    }
    QueueableEventPtr CreateLoginFlowEvent(LoginType type, FlowCallbacks callbacks) override
    {
        return Flows.emplace_back(New<ScriptedFlow>(type, std::move(callbacks)));
    }
    std::vector<std::shared_ptr<ScriptedPreLogin>> PreLogins;
    std::vector<std::shared_ptr<ScriptedFlow>> Flows;
};

class LoginServiceTest : public LoopTest
{
protected:
    // With `facebook` false the answer carries no Error but still counts as broken, which the
    // sixty-second test relies on.
    static PreLoginResult Sound(bool facebook = true) { return {.FacebookStatus = facebook, .IpAddress = "10.0.0.7"}; }

    void Answer(PreLoginResult result)
    {
        // Answers the newest call, so the service must have asked at least once before; back() on
        // an empty vector is undefined. The Step afterwards lets the loop deliver the result.
        _flows->PreLogins.back()->Answer(std::move(result));
        Step();
    }

    // Members are initialised in the order of declaration: the folder has to precede the store
    // that takes its path, and the service comes after everything it is given.
    TemporaryFolder _folder;
    std::shared_ptr<ScriptedSocialNetworkSdk> _sdk = New<ScriptedSocialNetworkSdk>();
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<FacebookService> _facebook = New<FacebookService>(_sdk, _prefs, FacebookService::Options{});
    std::shared_ptr<FakeRemoteLayer> _remote = New<FakeRemoteLayer>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<ScriptedFlows> _flows = New<ScriptedFlows>();
    std::shared_ptr<Platform::ProtectedStore> _store =
        std::make_shared<Platform::ProtectedStore>(_folder.Path() / "install.key");
    std::shared_ptr<LoginService> _service = New<LoginService>(LoginService::Dependencies{
        .Facebook = _facebook,
        .EventExecutor = New<EventExecutor>(),
        .Prefs = _prefs,
        .RemoteLayer = _remote,
        .User = _user,
        .AppleLogin = New<DummyAppleLoginService>(),
        .Flows = _flows,
        .Store = _store,
    });
    std::vector<std::pair<LoginState, int>> _states;
    std::function<void(LoginState, int)> _listener = [this](LoginState state, int progress) {
        _states.emplace_back(state, progress);
    };
};

TEST_F(LoginServiceTest, JoinsARunningPreLoginAndKeepsASoundAnswer)
{
    const auto first = _service->RequestPreLogin(false);
    // Even a forced request joins the call that is still running, so one answer completes both
    // tasks.
    const auto second = _service->RequestPreLogin(true);
    ASSERT_EQ(_flows->PreLogins.size(), 1U);
    Answer(Sound());
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(_user->IpAddress, "10.0.0.7");

    // An hour does not age a sound answer for an unforced request. The forced one starts a second
    // call, since no call is running that it could join.
    _clock->Advance(TimeSpan::FromHours(1));
    EXPECT_TRUE(_service->RequestPreLogin(false).IsCompleted());
    EXPECT_EQ(_flows->PreLogins.size(), 1U);
    _service->RequestPreLogin(true);
    EXPECT_EQ(_flows->PreLogins.size(), 2U);
}

TEST_F(LoginServiceTest, AsksABrokenAnswerAgainFromSixtySecondsOn)
{
    _service->RequestPreLogin(false);
    Answer(Sound(false));
    // At 59 seconds the broken answer is still reused; one more second makes 60, and the next
    // unforced request starts a new call. The limit itself is therefore included.
    _clock->Advance(TimeSpan::FromSeconds(59));
    _service->RequestPreLogin(false);
    EXPECT_EQ(_flows->PreLogins.size(), 1U);
    _clock->Advance(TimeSpan::FromSeconds(1));
    _service->RequestPreLogin(false);
    EXPECT_EQ(_flows->PreLogins.size(), 2U);
}

TEST_F(LoginServiceTest, ASocialSignInWhileTheNetworkIsDownRunsAsDownAndIsRemembered)
{
    _facebook->SetFacebookReachable(false);
    _service->Login(LoginType::Facebook, _listener);
    // Login has started the pre-login by itself, and the flow is created only once this answer is
    // in. The requested type, Facebook, is replaced by FacebookDown on the way.
    Answer(Sound(false));
    ASSERT_EQ(_flows->Flows.size(), 1U);
    EXPECT_EQ(_flows->Flows[0]->Type, LoginType::FacebookDown);
    _flows->Flows[0]->Callbacks.OnProgress(40);
    _flows->Flows[0]->Succeed();
    // The flow's own progress, 40, is passed on unchanged between the 0 of the start and the 100
    // of the success.
    EXPECT_THAT(_states,
                testing::ElementsAre(std::pair(LoginState::LoginStarted, 0), std::pair(LoginState::LoginProgress, 40),
                                     std::pair(LoginState::LoginSuccess, 100)));
    EXPECT_EQ(_service->GetLoginType(), LoginType::FacebookDown);
}

TEST_F(LoginServiceTest, FailuresAndCancellationsDisconnectAndReport)
{
    _service->Login(LoginType::Guest, _listener);
    // An error in the pre-login ends the attempt before a flow is ever created.
    Answer({.Error = std::make_shared<Error>(ErrorType::RestError)});
    EXPECT_TRUE(_flows->Flows.empty());
    EXPECT_EQ(_states.back().first, LoginState::LoginFailed);

    // Replaces the failed answer by a sound one. The Login that follows reuses it, so a Step is
    // enough and no further Answer is needed.
    _service->RequestPreLogin(true);
    Answer(Sound());
    _service->Login(LoginType::Guest, _listener);
    Step();
    ASSERT_FALSE(_flows->Flows.empty());
    EXPECT_EQ(_flows->Flows.back()->Type, LoginType::Guest);
    // This error type is reported as LoginCancelled instead of LoginFailed, with the progress back
    // at 0.
    _flows->Flows.back()->Fail(ErrorType::FacebookLoginCancelled);
    EXPECT_EQ(_states.back(), std::pair(LoginState::LoginCancelled, 0));
    EXPECT_THAT(_remote->Log, testing::Contains("disconnect"));
}

TEST_F(LoginServiceTest, LogoutAfterAGuestSignInForgetsTheSession)
{
    // Writes the traces of a guest session directly instead of signing in. As the last type is
    // Guest, the logout must not call the social SDK at all.
    _prefs->SetData(Constants::PrefKeyLastLoginType, LoginType::Guest);
    _prefs->SetString(Constants::PrefKeyFbUserId, "77");
    _user->UserId = "77";
    _service->Logout();
    EXPECT_TRUE(_sdk->Calls.empty());
    EXPECT_EQ(_service->GetLoginType(), LoginType::None);
    EXPECT_FALSE(_prefs->HasKey(Constants::PrefKeyFbUserId));
    EXPECT_FALSE(_user->UserId.has_value() && !_user->UserId->empty());
    EXPECT_THAT(_remote->Log, testing::ElementsAre("disconnect"));
}

TEST_F(LoginServiceTest, TokenSetsAreSealedAndSurviveDamage)
{
    _service->SaveFPT({.Uid = "1", .Token = "tok-1", .Secret = "sec-1"});
    _service->SaveFPT({.Uid = "2", .Token = "tok-2", .Secret = "sec-2"});
    // Saving the same Uid again replaces its entry and leaves the one for "2" as it was.
    _service->SaveFPT({.Uid = "1", .Token = "tok-1b", .Secret = "sec-1b"});
    const std::string sealed = *_prefs->GetString(Constants::PrefKeyFPT, std::nullopt);
    EXPECT_TRUE(Platform::ProtectedStore::IsProtected(sealed));
    EXPECT_EQ(sealed.find("tok-"), std::string::npos);
    EXPECT_EQ(_service->GetFPT("1")->Token, "tok-1b");
    EXPECT_EQ(_service->GetFPT("2")->Secret, "sec-2");
    _service->ClearFPT("1");
    _service->ClearFPT("absent");
    EXPECT_FALSE(_service->GetFPT("1"));
    // Starts with a value so that the failed lookup is seen to reset `out`, not merely to leave it
    // untouched.
    UserFPT out{.Uid = "x"};
    EXPECT_FALSE(_service->TryGetFPT("9", out));
    EXPECT_FALSE(out.Uid);

    // A map stored in the clear by an older build is read, and sealed when next written.
    _prefs->SetString(Constants::PrefKeyFPT, R"({"3":{"Uid":"3","Token":"t3","Secret":null}})");
    EXPECT_EQ(_service->GetFPT("3")->Token, "t3");
    EXPECT_FALSE(_service->GetFPT("3")->Secret);
    _service->SaveFPT({.Uid = "4", .Token = "t4", .Secret = "s4"});
    EXPECT_TRUE(Platform::ProtectedStore::IsProtected(*_prefs->GetString(Constants::PrefKeyFPT, std::nullopt)));
    EXPECT_EQ(_service->GetFPT("3")->Token, "t3");

    // JSON null and text that is no JSON: reads give none, a save starts over, a clear leaves damaged text alone.
    for (const std::string damaged : {"null", "not json"}) {
        _prefs->SetString(Constants::PrefKeyFPT, damaged);
        EXPECT_FALSE(_service->GetFPT("3"));
        // The clear is checked only for text that cannot be parsed; for "null" the loop goes
        // straight on to the save.
        if (damaged != "null") {
            _service->ClearFPT("3");
            EXPECT_EQ(_prefs->GetString(Constants::PrefKeyFPT, std::nullopt), damaged);
        }
        _service->SaveFPT({.Uid = "5", .Token = "t5", .Secret = "s5"});
        EXPECT_EQ(_service->GetFPT("5")->Token, "t5") << damaged;
    }
}

} // namespace
