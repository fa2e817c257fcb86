/*
 * Takes a sign-in from the web login to the game server's authentication result, with scripted
 * replies and connection events in place of both servers. A test builds an event with Make,
 * executes it, answers the web call, steps the loop so that consents and fetches can finish and
 * the connection starts, then raises Connected and finally OnAuthResult. The order matters, since
 * the event has to reach a stage before its signal means anything. Models, preferences and logs
 * live in the fixture and outlast one event, so tests that loop over cases reset what they
 * compare.
 */
#include "Core/Service/Login/SignInFakes.h"

#include "Core/Fakes/AnsweringDravex.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/Login/WebLoginRequest.h"
#include "Core/Service/CrashReport/SdkCrashReportService.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Service/Invite/MobileInviteService.h"
#include "Core/Service/Login/LegalCheckEvent.h"
#include "Core/Service/Login/LoginEvent.h"
#include "Core/Service/Login/LoginFlowEvent.h"
#include "Core/Service/Login/PostLoginEvent.h"
#include "Core/Service/Optimization/ExperimentFactory.h"
#include "Core/Service/Optimization/ExperimentName.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Core/Utils/Constants.h"
#include "Support/PlatformTest.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

constexpr const char* Salt = "a1b2c3d4e5f6g7h";

// The values differ from each other so that a mix-up shows: hash becomes the Secret of the
// authentication, web_token its DeviceToken, and vtoken the VToken of the model. The text must end
// in the brace that closes the whole object, because the experiments test cuts off the last
// character to add a field.
const std::string Accepted =
    R"({"status":true,"servers":[{"host":"127.0.0.1","port":7000,"tls":false}],)"
    R"("hash":"game-secret","web_token":"web-token","user":{"uid":1001},)"
    R"("corvane":{"app_id":1,"vyid":1001,"vtoken":"maker-token"},"external_invite_reward_chip":2500})";

class LoginEventTest : public PlatformTest
{
protected:
    // An unanswered call holds its event, which holds the service.
    ~LoginEventTest() override { _web->Calls.clear(); }

    // Reads the fixture's members when called, so tests replace _banned, _fetches, _consents or
    // _experiments before it. Events made here all write to the same _outcome and _progress, which
    // is why the loops that check _outcome set it back to running before the next event.
    std::shared_ptr<LoginEvent> Make(LoginType type)
    {
        auto event = New<LoginEvent>(type, LoginEvent::Dependencies{
                                               .RemoteLayer = _remote,
                                               .Requests = _requests,
                                               .Web = _web,
                                               .Facebook = _facebook,
                                               .DeviceIds = New<FixedDeviceIds>("ab-cd-ef"),
                                               .Prefs = _prefs,
                                               .User = _user,
                                               .BannedData = _banned,
                                               .Corvane = _corvane,
                                               .Invites = _invites,
                                               .LoginHashSalt = Salt,
                                               .Fetches = _fetches,
                                               .AwaitConsents = _consents,
                                               .OnWebLoginSucceeded = [this](const WebLoginResponse&) { ++_webLogins; },
                                               .OnPrivacyCleared = [this] { ++_privacyCleared; },
                                               .PushPlayerId = [] { return std::string("push-7"); },
                                               .PushDeviceToken = [] { return std::string("device-9"); },
                                               .OnGameServerAccepted = [this] { ++_accepted; },
                                               .Experiments = _experiments,
                                               .RemoteLogger = _remoteLog,
                                               .CrashReports = _crashReports,
                                           });
        event->OnProgressUpdate.AddForEventLifetime([this](int progress) { _progress.push_back(progress); });
        event->OnSucceeded.AddForEventLifetime([this] { _outcome = "succeeded"; });
        event->OnFailed.AddForEventLifetime([this](const ErrorPtr& error) { _outcome = EnumName(error->Type()); });
        return event;
    }

    /// Runs a sign-in up to the authentication message.
    std::shared_ptr<LoginEvent> Authenticating(LoginType type = LoginType::Guest)
    {
        auto event = Make(type);
        event->Execute();
        _web->Answer(Accepted);
        // The connection starts from the loop. Without this step, Connected would reach an event
        // that has not begun to connect.
        Step();
        _remote->Connected.Raise();
        return event;
    }

    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<ScriptedConnection> _remote = New<ScriptedConnection>();
    std::shared_ptr<RecordingRequests> _requests = New<RecordingRequests>();
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<ScriptedSocialNetworkSdk> _sdk = New<ScriptedSocialNetworkSdk>();
    std::shared_ptr<FacebookService> _facebook = New<FacebookService>(_sdk, _prefs, FacebookService::Options{});
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<UserBannedData> _banned = New<UserBannedData>();
    std::shared_ptr<CorvaneModel> _corvane = New<CorvaneModel>();
    std::shared_ptr<MobileInviteService> _invites = New<MobileInviteService>(nullptr, nullptr);
    std::vector<LoginEvent::Fetch> _fetches;
    int _webLogins = 0;
    int _privacyCleared = 0;
    int _accepted = 0;
    // Null unless a test fills it, so most tests sign in without any experiments.
    std::shared_ptr<OptimizationServiceBase> _experiments;
    std::shared_ptr<RecordingRemoteLog> _remoteLog = New<RecordingRemoteLog>();
    std::shared_ptr<ICrashReportService> _crashReports = New<SdkCrashReportService>(CrashReporter, "key", "1.0", "1");
    // Empty by default, which leaves the event no consent to wait for; the guest test expects
    // privacy to be cleared once in that case.
    std::function<Task<bool>(const WebLoginResponse&)> _consents;
    std::vector<int> _progress;
    // Stays at running until OnSucceeded or OnFailed replaces it, the latter with the name of the
    // error type, so running also proves that neither has fired since the last reset.
    std::string _outcome = "running";
};

TEST_F(LoginEventTest, AGuestIsLoggedInOnTheWebThenAuthenticatedOnTheGameServer)
{
    // Planted so that the later HasKey check can show that the login removes it; on an empty store
    // that check would prove nothing.
    _prefs->SetString(Constants::PrefKeyFbHash, "left by an older build");
    const auto event = Make(LoginType::Guest);
    event->Execute();

    ASSERT_EQ(_web->Calls.size(), 1U);
    // The dashes of ab-cd-ef are taken out before the id is sent or hashed, and the game server
    // gets the same abcdef.
    EXPECT_EQ(_web->Parameter(0, "device_id"), "abcdef");
    EXPECT_EQ(_web->Parameter(0, "hash"), WebLoginRequest::HashOf("abcdef", Salt));
    EXPECT_EQ(_web->Parameter(0, "login_type"), "guest");
    EXPECT_EQ(_web->Parameter(0, "uid"), "");
    // An absent parameter and an empty one differ: uid is sent empty here, while fpt and
    // access_token are not sent at all.
    EXPECT_EQ(_web->Parameter(0, "fpt"), "<absent>");
    EXPECT_EQ(_web->Parameter(0, "access_token"), "<absent>");
    EXPECT_EQ(_web->Parameter(0, "onesignal_player_id"), "push-7");
    EXPECT_EQ(_web->Parameter(0, "device_token"), "device-9");

    _web->Answer(Accepted);
    Step();
    EXPECT_EQ(_web->WebToken, "web-token");
    EXPECT_EQ(_user->UserId, "1001");
    EXPECT_EQ(_prefs->GetString(Constants::PrefKeyUserId, std::nullopt), "1001");
    EXPECT_FALSE(_prefs->HasKey(Constants::PrefKeyFbHash));
    EXPECT_EQ(_corvane->VToken, "maker-token");
    EXPECT_EQ(CrashReporter->User, "1001") << "crash reports name the maker account";
    EXPECT_EQ(_invites->InviteRewardAmount(), 2500) << "the invite popup promises what the web login names";
    EXPECT_EQ(_privacyCleared, 1) << "no consent waits in this build: attribution may start";
    ASSERT_THAT(_remote->Log, ElementsAre("connect"));
    ASSERT_EQ(_remote->Servers.size(), 1U);
    EXPECT_EQ(_remote->Servers[0].Port, 7000);

    _remote->Connected.Raise();
    ASSERT_TRUE(_requests->LastAuthenticate);
    const auto& auth = *_requests->LastAuthenticate;
    EXPECT_EQ(auth.Name, "0");
    EXPECT_EQ(auth.IsFacebook, "false");
    EXPECT_EQ(auth.Secret, "game-secret");
    EXPECT_EQ(auth.DeviceToken, "web-token");
    EXPECT_EQ(auth.DeviceId, "abcdef");
    EXPECT_EQ(auth.UserId, 1001);
    EXPECT_TRUE(auth.Roster.empty());
    // The event must still be running here, since it is the game server's result, raised below,
    // that ends it.
    EXPECT_EQ(_outcome, "running");

    _user->OnAuthResult.Raise(0);
    EXPECT_EQ(_outcome, "succeeded");
    EXPECT_THAT(_progress, ElementsAre(50, 55, 65, 70, 90));
}

TEST_F(LoginEventTest, TheConnectionWaitsForEveryFetchWhateverItsOutcome)
{
    // The lambdas capture these by value, yet completing the outer objects still ends the returned
    // tasks, because copies of a source share one state.
    TaskCompletionSource<> slow, failing;
    // One fetch finishes late, one fails, and one throws before it gives a task. None of them may
    // end the sign-in, and the late one must still be waited for.
    _fetches = {[slow] { return slow.GetTask(); }, [failing] { return failing.GetTask(); },
                []() -> Task<> { throw std::runtime_error("cannot start"); }};
    const auto event = Make(LoginType::Guest);
    event->Execute();
    _web->Answer(Accepted);
    Step();
    failing.SetException(std::make_exception_ptr(std::runtime_error("404")));
    Step();
    EXPECT_TRUE(_remote->Log.empty());
    slow.SetResult();
    Step();
    EXPECT_THAT(_remote->Log, ElementsAre("connect"));
    EXPECT_EQ(_webLogins, 1);
}

TEST_F(LoginEventTest, TheFetchesWaitForTheConsentsAndAPendingDecisionHoldsTheSignIn)
{
    // Attribution may start only after an approval, not when the waits ended without an answer.
    std::vector<int> clearedAfter;
    int fetched = 0;
    _fetches = {[&fetched] {
        ++fetched;
        return Task<>::Completed();
    }};
    // An approval connects and clears privacy; a fault connects without clearing it; a refusal
    // holds the sign-in without failing it; an abandoned wait does not connect and fails the
    // event.
    for (const char* ending : {"approved", "faulted", "declined", "abandoned"}) {
        TaskCompletionSource<bool> decision;
        std::string seenToken;
        _consents = [&](const WebLoginResponse& reply) {
            seenToken = reply.WebToken;
            return decision.GetTask();
        };
        _remote->Log.clear();
        const auto event = Make(LoginType::Guest);
        bool failed = false;
        event->OnFailed.AddForEventLifetime([&](const ErrorPtr&) { failed = true; });
        event->Execute();
        _web->Answer(Accepted);
        Step();
        EXPECT_EQ(seenToken, "web-token");
        EXPECT_TRUE(_remote->Log.empty()) << ending;
        if (std::string_view(ending) == "approved")
            decision.SetResult(true);
        else if (std::string_view(ending) == "faulted")
            decision.SetException(std::make_exception_ptr(std::runtime_error("no age gate")));
        else if (std::string_view(ending) == "declined")
            decision.SetResult(false);
        else
            decision.TrySetCanceled();
        Step();
        const bool holds = std::string_view(ending) == "declined" || std::string_view(ending) == "abandoned";
        EXPECT_EQ(_remote->Log.empty(), holds) << ending;
        // An abandoned wait ends the sign-in, so that whoever gave it up can start another.
        EXPECT_EQ(failed, std::string_view(ending) == "abandoned") << ending;
        clearedAfter.push_back(_privacyCleared);
    }
    // Only the approved and the faulted round get as far as the fetches, hence 2.
    EXPECT_EQ(fetched, 2);
    // The counter is not reset between rounds, so four times 1 means that the approval alone
    // raised it and the later three rounds added nothing.
    EXPECT_THAT(clearedAfter, ElementsAre(1, 1, 1, 1));
}

TEST_F(LoginEventTest, ASocialNetworkSignInWhileTheNetworkIsDownSendsTheStoredIdAndNoToken)
{
    _prefs->SetString(Constants::PrefKeyFbUserId, "777");
    _facebook->SetFacebookReachable(false);
    // No pointer to the event is kept here; the unanswered web call holds it until the fixture's
    // destructor clears the calls.
    Make(LoginType::Facebook)->Execute();
    // The id comes from the preferences, as the network cannot be asked, and both tokens are left
    // out instead of being sent empty.
    EXPECT_EQ(_web->Parameter(0, "uid"), "777");
    EXPECT_EQ(_web->Parameter(0, "login_type"), "facebook");
    EXPECT_EQ(_web->Parameter(0, "access_token"), "<absent>");
    EXPECT_EQ(_web->Parameter(0, "auth_token"), "<absent>");
}

TEST_F(LoginEventTest, AnEmailSignInNamesNoKindAndAReturningGuestSendsItsId)
{
    _user->UserId = "55";
    Make(LoginType::Email)->Execute();
    EXPECT_EQ(_web->Parameter(0, "login_type"), "");
    EXPECT_EQ(_web->Parameter(0, "uid"), "55");
}

TEST_F(LoginEventTest, RefusedWebLoginsFailWithWhatTheLoginScreenTells)
{
    struct Case
    {
        int Code;
        std::string Outcome;
        BanType Ban;
    };
    // Codes 12 and 13 each have their own error and ban type, while 7 ends in the general
    // RestError.
    for (const auto& [code, outcome, ban] :
         {Case{12, "RestrictedDevice", BanType::RestrictedDevice},
          Case{13, "FacebookLimitError", BanType::FacebookLoginLimitRestrictedDevice},
          Case{7, "RestError", BanType::Chat}}) {
        // A new ban record for each round, set before Make reads it, keeps the type written for
        // one code from passing for that of the next.
        _banned = New<UserBannedData>();
        _outcome = "running";
        const auto event = Make(LoginType::Guest);
        event->Execute();
        _web->Answer(Format(R"({{"status":false,"code":{0},"error":"refused","message":"no"}})", code));
        EXPECT_EQ(_outcome, outcome) << code;
        EXPECT_EQ(_banned->Type(), ban) << code;
        EXPECT_TRUE(_remote->Log.empty()) << code;
    }
    EXPECT_EQ(_webLogins, 0);
}

TEST_F(LoginEventTest, AFailedWebCallEndsTheSignInWithItsError)
{
    Make(LoginType::Guest)->Execute();
    _web->Fail(WebError(ErrorType::RestError, "no_internet_connection"));
    EXPECT_EQ(_outcome, "RestError");
}

TEST_F(LoginEventTest, ADropAtEachStepOfTheConnectionEndsTheSignInSoThatItCanBeRetried)
{
    for (const std::string when : {"connecting", "authenticating"}) {
        // Two stages times two events make four runs: the link can end by either event, and both
        // must fail the sign-in with the same error type.
        for (Event<>* drop : {&_remote->Disconnected, &_remote->ConnectionFailed}) {
            _outcome = "running";
            const auto event = Make(LoginType::Guest);
            event->Execute();
            _web->Answer(Accepted);
            Step();
            if (when == "authenticating")
                _remote->Connected.Raise();
            drop->Raise();
            EXPECT_EQ(_outcome, "Default") << when;
            // Nothing of the ended sign-in answers later.
            _user->OnAuthResult.Raise(0);
            EXPECT_EQ(_outcome, "Default") << when;
        }
    }
}

TEST_F(LoginEventTest, ARefusedAuthenticationIsABanByTheStatusOfTheRefusal)
{
    struct Case
    {
        std::int32_t BanStatus;
        std::string Outcome;
    };
    // 80 and 95 count as bans and 79 does not, which puts the lower edge of the bans between 79
    // and 80.
    for (const auto& [status, outcome] :
         {Case{80, "UserBanned"}, Case{95, "UserBanned"}, Case{79, "LoginFailed"}, Case{0, "LoginFailed"}}) {
        _banned = New<UserBannedData>();
        _outcome = "running";
        const auto event = Authenticating();
        // What an accepted authentication wrote earlier has no say.
        _user->Status = 85;
        // The two places hold different statuses on purpose: with 79 here and 85 in the user
        // model, LoginFailed comes out only if the event reads the ban record.
        _banned->SetBan(status, 0, false);
        // The web login has already written its own record, which would break the exact match
        // below.
        _remoteLog->Records.clear();
        _user->OnAuthResult.Raise(3);
        EXPECT_EQ(_outcome, outcome) << status;
        EXPECT_THAT(_remoteLog->Records,
                    ElementsAre(outcome == "UserBanned" ? Format("Error User Banned {{banStatus={0},}} waits", status)
                                                        : "Error Game Server Login Failed {errorCode=3,} waits"));
        EXPECT_EQ(_accepted, 0);
    }
}

TEST_F(LoginEventTest, AnAcceptedAuthenticationSucceedsWhateverTheStatus)
{
    const auto event = Authenticating();
    // On a refusal 85 would lie among the ban statuses of the test above; with result 0 it has no
    // effect.
    _user->Status = 85;
    _user->OnAuthResult.Raise(0);
    EXPECT_EQ(_outcome, "succeeded");
}

TEST_F(LoginEventTest, TheAssignmentsNameTheWebLoginsExperimentsToTheGameServerAndToEveryLaterWebRequest)
{
    const auto dravex = New<AnsweringDravex>();
    dravex->Assign("table_music", "loud", {});
    // The web reply does not name this experiment, so it stays out of the variants. Its type still
    // reaches the authentication, where WatchAndPlay is switched on and ContinuousPlay stays off.
    dravex->Assign(ExperimentName::ContinuousPlay, "B", {{"isActive", "true"}, {"type", "WatchAndPlay"}});
    _experiments = New<OptimizationServiceBase>(dravex, New<ExperimentFactory>());
    // Init runs as the consent step, so the assignments are loaded before the experiment names of
    // the reply are looked up.
    _consents = [this](const WebLoginResponse&) { return _experiments->Init(); };
    const auto event = Make(LoginType::Guest);
    event->Execute();
    // The last brace is cut off, and the added text closes both the dravex object and the whole
    // reply again.
    _web->Answer(Accepted.substr(0, Accepted.size() - 1) +
                 R"(,"dravex":{"experiments":["table_music","not_assigned"]}})");
    Step();
    using Variants = IWebService::ExperimentVariants;
    EXPECT_EQ(_web->Experiments, Variants({{"table_music", "loud"}})) << "an unknown name is left out";

    _remote->Connected.Raise();
    ASSERT_TRUE(_requests->LastAuthenticate);
    EXPECT_EQ(_requests->LastAuthenticate->AdditionalExperimentInfo, Variants({{"table_music", "loud"}}));
    EXPECT_TRUE(_requests->LastAuthenticate->AuthCommandDravexData.WatchAndPlay.Active);
    EXPECT_FALSE(_requests->LastAuthenticate->AuthCommandDravexData.ContinuousPlay.Active);

    _user->OnAuthResult.Raise(0);
    EXPECT_EQ(_outcome, "succeeded");
    EXPECT_EQ(_accepted, 1);
    EXPECT_THAT(_remoteLog->Records, ElementsAre("Info Web Login Success {loginType=GUEST,} waits",
                                                 "Info Game Server Login Success {} waits"));
}

TEST_F(LoginEventTest, WithoutExperimentsInTheWebLoginTheAuthenticationNamesNone)
{
    _experiments = New<OptimizationServiceBase>(New<AnsweringDravex>(), New<ExperimentFactory>());
    _consents = [this](const WebLoginResponse&) { return _experiments->Init(); };
    const auto event = Authenticating();
    EXPECT_FALSE(_web->Experiments);
    ASSERT_TRUE(_requests->LastAuthenticate);
    // No names in the reply means no value at all, not an empty set of variants, both for later
    // web requests and for the authentication.
    EXPECT_FALSE(_requests->LastAuthenticate->AdditionalExperimentInfo);
    EXPECT_FALSE(_requests->LastAuthenticate->AuthCommandDravexData.WatchAndPlay.Active);
    EXPECT_FALSE(_requests->LastAuthenticate->AuthCommandDravexData.ContinuousPlay.Active);
}

TEST_F(LoginEventTest, ADropAtEachStepOfTheWholeSignInEndsItAndTheNextAttemptSucceeds)
{
    // These models serve all ten attempts, so anything a dropped attempt leaves behind in them
    // would disturb the one after it.
    const auto tosPp = New<TosPpModel>();
    const auto rooms = New<RoomsService>(_requests, _remote, New<TweenTimingManager>(), _user);
    const auto currentRoom = New<CurrentRoomModel>();
    const auto game = New<ActiveGameModel>();
    const LoginFlowEvent::Steps steps{
        .Login = [this](LoginType type, std::optional<std::string>) -> QueueableEventPtr { return Make(type); },
        .LegalCheck = [&]() -> QueueableEventPtr { return New<LegalCheckEvent>(tosPp, _remote); },
        .PostLogin = [&]() -> QueueableEventPtr {
            return New<PostLoginEvent>(PostLoginEvent::Dependencies{.User = _user,
                                                                    .Requests = _requests,
                                                                    .RemoteLayer = _remote,
                                                                    .Rooms = rooms,
                                                                    .CurrentRoom = currentRoom,
                                                                    .ActiveGame = game});
        },
    };
    // One attempt of a guest with mandatory terms, whose link drops at `dropAt`; gives how the attempt ended.
    const auto attempt = [&](const std::string& dropAt) {
        std::string outcome = "running";
        const auto flow =
            New<LoginFlowEvent>(LoginType::Guest, LoginFlowEvent::Dependencies{.Facebook = _facebook}, steps,
                                ILoginFlowFactory::FlowCallbacks{
                                    .OnSuccess = [&] { outcome = "succeeded"; },
                                    .OnFailure = [&](const ErrorPtr& error) { outcome = EnumName(error->Type()); }});
        flow->Execute();
        // Raises the drop only at the step chosen for this attempt, but steps the loop in either
        // case so that the flow can move on. True means that the attempt is over and its outcome
        // can be returned.
        const auto droppedAt = [&](const std::string& step) {
            if (dropAt == step)
                _remote->Disconnected.Raise();
            Step();
            return outcome != "running";
        };
        if (dropAt == "web login") {
            _web->Fail(WebError(ErrorType::RestError, "no_internet_connection"));
            return outcome;
        }
        _web->Answer(Accepted);
        if (droppedAt("connecting"))
            return outcome;
        _remote->Connected.Raise();
        if (droppedAt("authenticating"))
            return outcome;
        // Set before the authentication is accepted, so that the legal check finds it on starting,
        // and set again in each attempt because the model is shared.
        tosPp->Status = LegalStatus::Mandatory;
        _user->OnAuthResult.Raise(0);
        if (droppedAt("legal check"))
            return outcome;
        tosPp->OnConfirmed.Raise(true);
        // The lobby's first requests end with the drop; the lobby's reconnect takes over from there.
        if (droppedAt("post-login"))
            return outcome;
        // An attempt that gets this far has not ended yet; the room info and one more step let it
        // finish.
        rooms->OnRoomInfoReceived({});
        Step();
        return outcome;
    };
    struct Case
    {
        std::string Step;
        std::string Outcome;
    };
    for (const auto& [step, outcome] :
         {Case{"web login", "RestError"}, Case{"connecting", "Default"}, Case{"authenticating", "Default"},
          Case{"legal check", "Default"}, Case{"post-login", "succeeded"}}) {
        EXPECT_EQ(attempt(step), outcome) << step;
        // The name nowhere matches no step, so this attempt runs to the end. It follows directly
        // on the dropped one to show that nothing left over blocks a retry.
        EXPECT_EQ(attempt("nowhere"), "succeeded") << "the attempt after a drop at " << step;
    }
}

} // namespace
