/*
 * Drives the sign-in flow and its single steps by hand and checks their order, results and log
 * records. For the flow, scripted steps replace the real ones: each notes its name when started
 * and then waits until the test makes it succeed or fail. The legal, post-login and pre-login
 * events are the real classes, fed through scripted connections, requests and web replies.
 * Fixtures build on one another, so the social-network service and the remote log made for a test
 * are shared by all flows in that test.
 */
#include "Core/Service/Login/SignInFakes.h"

#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/Login/LoginResponses.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Service/Login/LegalAnswerEvent.h"
#include "Core/Service/Login/LegalCheckEvent.h"
#include "Core/Service/Login/LoginFlowEvent.h"
#include "Core/Service/Login/PostLoginEvent.h"
#include "Core/Service/Login/PreLoginEvent.h"
#include "Core/Service/Login/TosPpEvent.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Support/PlatformTest.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// A step that records when it starts and finishes as the test says.
class ScriptedStep final : public QueueableEvent<>
{
public:
    // Keeps a reference to the log, so the list must outlive the step. All steps of a fixture
    // write to one list, which gives their common starting order.
    ScriptedStep(std::string name, std::vector<std::string>& log) : Name(std::move(name)), _log(log) {}
    void Execute() override { _log.push_back(Name); }
    // A negative progress means that none is reported; zero is reported. Progress goes out before
    // success, since success lets the flow move on to its next step.
    void Succeed(int progress = -1)
    {
        if (progress >= 0)
            UpdateProgress(progress);
        OnEventSucceeded();
    }
    void Fail(ErrorPtr error) { OnEventFailed(std::move(error)); }
    std::string Name;

private:
    std::vector<std::string>& _log;
};

// Collects what a flow reports as one list, so that a test can check the order between kinds of
// report as well as their number.
class Outcome
{
public:
    // The callbacks hold this object's address, so it must stay where it is and outlive the flow
    // that is given them.
    ILoginFlowFactory::FlowCallbacks Callbacks()
    {
        return {.OnSuccess = [this] { Log.push_back("success"); },
                .OnFailure = [this](const ErrorPtr& error) { Log.push_back("failure"), Error = error; },
                .OnProgress = [this](int progress) { Log.push_back(std::to_string(progress)); }};
    }
    std::vector<std::string> Log;
    ErrorPtr Error;
};

class SignInStepsTest : public PlatformTest
{
protected:
    // Builds a real LoginFlowEvent over scripted steps. The outcome is captured by reference for
    // the "tracked" entry too, and the caller has to keep it alive while the flow can still
    // report.
    std::shared_ptr<LoginFlowEvent> Flow(LoginType type, Outcome& outcome)
    {
        // Gives a factory, not a step: the step comes into being when the flow calls the factory.
        // It is stored in _steps on the way, so the test and the flow hold the same object.
        const auto make = [this](std::string name) {
            return [this, name] { return _steps.emplace_back(New<ScriptedStep>(name, _started)); };
        };
        LoginFlowEvent::Steps steps{
            .FacebookLogin = make("facebook"),
            .AppleLogin = make("apple"),
            .FirstPartyToken =
                [this](LoginType kind) {
                    // The kind becomes part of the name, as in "token Facebook", so a test also
                    // sees which sign-in type the flow passed on.
                    return _steps.emplace_back(New<ScriptedStep>(Format("token {0}", kind), _started));
                },
            .Login =
                [this](LoginType, std::optional<std::string>) {
                    return _steps.emplace_back(New<ScriptedStep>("login", _started));
                },
            .LegalCheck = make("legal"),
            .PostLogin = make("post-login"),
        };
        return New<LoginFlowEvent>(
            type,
            LoginFlowEvent::Dependencies{.Facebook = _facebook,
                                         .OnUserAuthenticated = [&outcome] { outcome.Log.push_back("tracked"); },
                                         .RemoteLogger = _remoteLog},
            steps, outcome.Callbacks());
    }

    /// Runs a flow whose steps all succeed and gives their names in the order they ran.
    std::vector<std::string> StepsOf(LoginType type)
    {
        Outcome outcome;
        // Both lists belong to the fixture and would otherwise still hold the steps of the
        // previous type.
        _steps.clear();
        _started.clear();
        const auto flow = Flow(type, outcome);
        flow->Execute();
        // The size is read again on each turn because a success can make the flow add its next
        // step to the list. Going by index also survives the vector's growth, which could
        // invalidate an iterator.
        for (std::size_t index = 0; index < _steps.size(); ++index)
            _steps[index]->Succeed();
        // The user counts as authenticated before the flow reports success, and both happen once.
        // No numbers appear because these steps succeed without progress.
        EXPECT_THAT(outcome.Log, ElementsAre("tracked", "success")) << EnumName(type);
        return _started;
    }

    // Gives the first step of that name, so a test that runs several flows must clear _steps in
    // between or it gets a step of an earlier flow. A name not found throws and ends the test with
    // that name in the message.
    std::shared_ptr<ScriptedStep> StepNamed(const std::string& name)
    {
        for (const auto& step : _steps)
            if (step->Name == name)
                return step;
        throw std::runtime_error("no step " + name);
    }

    // Members are initialised in the order of declaration: _prefs and _sdk have to stay above
    // _facebook, which is built from them.
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<ScriptedSocialNetworkSdk> _sdk = New<ScriptedSocialNetworkSdk>();
    std::shared_ptr<FacebookService> _facebook = New<FacebookService>(_sdk, _prefs, FacebookService::Options{});
    std::shared_ptr<RecordingRemoteLog> _remoteLog = New<RecordingRemoteLog>();
    std::vector<std::shared_ptr<ScriptedStep>> _steps;
    std::vector<std::string> _started;
};

TEST_F(SignInStepsTest, EachKindOfSignInRunsItsOwnSteps)
{
    const std::vector<std::string> common{"login", "legal", "post-login"};
    // Puts the steps special to one type in front of the common three: {"apple"} becomes apple,
    // login, legal, post-login. The list is taken by value, so it can be extended in place.
    const auto with = [&](std::vector<std::string> first) {
        first.insert(first.end(), common.begin(), common.end());
        return first;
    };
    for (const LoginType type : {LoginType::Guest, LoginType::Email, LoginType::TestUser, LoginType::None})
        EXPECT_THAT(StepsOf(type), ElementsAreArray(common)) << EnumName(type);
    EXPECT_THAT(StepsOf(LoginType::FacebookDown), ElementsAreArray(with({"token FacebookDown"})));
    EXPECT_THAT(StepsOf(LoginType::Apple), ElementsAreArray(with({"apple"})));
    // Not known yet, then unreachable: no social-network sign-in, the token step still runs.
    EXPECT_THAT(StepsOf(LoginType::Facebook), ElementsAreArray(with({"token Facebook"})));
    // The calls share one _facebook, so their order matters: the check before this line needs the
    // state that nobody has set yet, and it cannot be restored afterwards by the calls used here.
    _facebook->SetFacebookReachable(false);
    EXPECT_THAT(StepsOf(LoginType::Facebook), ElementsAreArray(with({"token Facebook"})));
    _facebook->SetFacebookReachable(true);
    EXPECT_THAT(StepsOf(LoginType::Facebook), ElementsAreArray(with({"facebook", "token Facebook"})));
}

// Login succeeds here and the legal step is the one that fails. Post-login is then never started,
// and the log has no "tracked", so a user stopped at the terms is not counted as authenticated.
TEST_F(SignInStepsTest, AFailedWebLoginEndsTheFlowWithItsOwnErrorAndStartsNothingAfter)
{
    Outcome outcome;
    const auto flow = Flow(LoginType::Guest, outcome);
    flow->Execute();
    const auto error = std::make_shared<Error>(ErrorType::UserBanned);
    // Reports progress 50 on its way to success; the flow hands the number on unchanged.
    StepNamed("login")->Succeed(50);
    EXPECT_THAT(outcome.Log, ElementsAre("50"));
    StepNamed("legal")->Fail(error);
    EXPECT_THAT(_started, ElementsAre("login", "legal"));
    EXPECT_THAT(outcome.Log, ElementsAre("50", "failure"));
    // Compares pointers: the flow must pass on the very error object of the step, not a new one
    // with the same type.
    EXPECT_EQ(outcome.Error, error);
}

TEST_F(SignInStepsTest, ASocialNetworkCancelFailsTheFlowWithTheStepsError)
{
    // Without this the flow would leave out the "facebook" step, and StepNamed below would throw.
    _facebook->SetFacebookReachable(true);
    Outcome outcome;
    const auto flow = Flow(LoginType::Facebook, outcome);
    flow->Execute();
    // The message is a JSON object, so its members turn into parameters of the log record:
    // {"cancelled":true} gives cancelled=true, and the flow adds errorMessage=user_cancelled.
    const auto cancelled = std::make_shared<Error>(ErrorType::FacebookLoginCancelled, R"({"cancelled":true})");
    StepNamed("facebook")->Fail(cancelled);
    EXPECT_EQ(outcome.Error, cancelled);
    EXPECT_THAT(_started, ElementsAre("facebook"));
    EXPECT_THAT(_remoteLog->Records,
                ElementsAre("Info Login Start {loginType=Facebook,}",
                            "Error Vendor Login Failed {cancelled=true,errorMessage=user_cancelled,}"));

    // A failure that is no JSON object is recorded as it stands, and so is the Apple sign-in's.
    for (const auto& [type, step, vendor] :
         {std::tuple{LoginType::Facebook, "facebook", "FACEBOOK"}, std::tuple{LoginType::Apple, "apple", "SIWA"}}) {
        // Start afresh for each vendor. Were the old steps kept, StepNamed("facebook") would find
        // the step of the cancelled flow above instead of the new one.
        _remoteLog->Records.clear();
        _steps.clear();
        Outcome other;
        const auto next = Flow(type, other);
        next->Execute();
        StepNamed(step)->Fail(std::make_shared<Error>(ErrorType::Default, "network down"));
        // The doubled braces are how the format string writes single ones; {0} takes the vendor.
        // Only the last record is compared because the start of the flow is logged before it.
        EXPECT_EQ(_remoteLog->Records.back(),
                  Format("Error Vendor Login Failed {{vendor={0},error=network down,}}", vendor));
    }
}

// Adds the terms model, a scripted connection and recorded requests. The members are public
// because the answers in the test table are lambdas that reach them through a LegalTest reference.
class LegalTest : public SignInStepsTest
{
public:
    std::shared_ptr<TosPpModel> _tosPp = New<TosPpModel>();
    std::shared_ptr<ScriptedConnection> _remote = New<ScriptedConnection>();
    std::shared_ptr<RecordingRequests> _requests = New<RecordingRequests>();
    std::string _outcome = "running";

    // Turns the end of an event into one word: "succeeded" or the name of the error type. Attach
    // it before Execute, since some events end within that call. A second ending would overwrite
    // the first, which lets a test notice it.
    void Watch(QueueableEvent<>& event)
    {
        event.OnSucceeded.AddForEventLifetime([this] { _outcome = "succeeded"; });
        event.OnFailed.AddForEventLifetime([this](const ErrorPtr& error) { _outcome = EnumName(error->Type()); });
    }
};

// The event asks once and then waits. Consent lets it succeed, refusal fails it with
// TosPpRejected, and either kind of lost connection fails it with Default.
TEST_F(LegalTest, MandatoryTermsHoldTheSignInUntilTheyAreAnswered)
{
    struct Case
    {
        std::function<void(LegalTest&)> Answer;
        std::string Outcome;
    };
    for (const auto& [answer, expected] : {
             Case{[](LegalTest& test) { test._tosPp->Confirmed(true); }, "succeeded"},
             Case{[](LegalTest& test) { test._tosPp->Confirmed(false); }, "TosPpRejected"},
             Case{[](LegalTest& test) { test._remote->Disconnected.Raise(); }, "Default"},
             Case{[](LegalTest& test) { test._remote->ConnectionFailed.Raise(); }, "Default"},
         }) {
        // The model and the connection are shared by all cases, so status and outcome are set anew
        // on each turn.
        _tosPp->Status = LegalStatus::Mandatory;
        _outcome = "running";
        int asked = 0;
        // Must be attached before Execute, which raises the request at once.
        _tosPp->OnTosPpRequired.AddForEventLifetime([&] { ++asked; });
        const auto event = New<LegalCheckEvent>(_tosPp, _remote);
        Watch(*event);
        event->Execute();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(_outcome, "running");
        answer(*this);
        EXPECT_EQ(_outcome, expected);
        // Heard once: later answers and drops reach nobody.
        _tosPp->Confirmed(true);
        // A case that ended in "Default" would turn to "succeeded" if the event still listened to
        // the model, and one that succeeded would turn to "Default" if it still listened to the
        // connection.
        _remote->Disconnected.Raise();
        EXPECT_EQ(_outcome, expected);
        // The handler refers to this turn's counter, which is about to go out of scope, so it must
        // not be there when the next turn raises the event.
        _tosPp->OnTosPpRequired.RemoveAll(nullptr);
    }
}

// With Optional or None the event succeeds inside Execute, though nobody has answered anything.
TEST_F(LegalTest, TermsThatAreNotMandatoryPassAtOnce)
{
    for (const LegalStatus status : {LegalStatus::Optional, LegalStatus::None}) {
        _tosPp->Status = status;
        _outcome = "running";
        const auto event = New<LegalCheckEvent>(_tosPp, _remote);
        Watch(*event);
        event->Execute();
        EXPECT_EQ(_outcome, "succeeded");
    }
}

// Execute sends the "Legal" request and the event then waits. Confirmation clears the update
// flags; a drop fails the event and leaves the flag set, so the terms still count as updated.
TEST_F(LegalTest, AcceptedTermsWaitForTheServerOrForADrop)
{
    _tosPp->TosUpdated = _tosPp->PpUpdated = true;
    auto event = New<TosPpEvent>(LegalType::All, _tosPp, _requests, _remote);
    Watch(*event);
    event->Execute();
    EXPECT_THAT(_requests->Take(), ElementsAre("Legal"));
    _tosPp->Confirmed(true);
    EXPECT_EQ(_outcome, "succeeded");
    EXPECT_FALSE(_tosPp->TosUpdated || _tosPp->PpUpdated);

    _tosPp->PpUpdated = true;
    _outcome = "running";
    event = New<TosPpEvent>(LegalType::Pp, _tosPp, _requests, _remote);
    Watch(*event);
    event->Execute();
    _remote->Disconnected.Raise();
    EXPECT_EQ(_outcome, "Default");
    EXPECT_TRUE(_tosPp->PpUpdated);
}

class PostLoginTest : public SignInStepsTest
{
protected:
    // The body runs after the member initialisers, so _rooms already exists on _layer when the
    // connection is announced.
    PostLoginTest() { _layer->Connected.Raise(); }

    // Builds the event with two tasks the test completes by hand. Left out, lastWinnersDue is an
    // empty function, and the leaderboard request is then sent, as the first test below shows.
    std::shared_ptr<PostLoginEvent> Make(std::function<bool()> lastWinnersDue = {})
    {
        auto event = New<PostLoginEvent>(PostLoginEvent::Dependencies{
            .User = _user,
            .Requests = _requests,
            .RemoteLayer = _remote,
            .Rooms = _rooms,
            .CurrentRoom = _currentRoom,
            .ActiveGame = _game,
            .FetchVipData = [this] { return _vip.GetTask(); },
            .FetchWheelUserData = [this] { return _wheel.GetTask(); },
            .OnRequestsEnded = [this] { _endedBeforeSuccess = !_succeeded; },
            .LastWinnersDue = std::move(lastWinnersDue),
        });
        event->OnSucceeded.AddForEventLifetime([this] { _succeeded = true; });
        return event;
    }

    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<RecordingRequests> _requests = New<RecordingRequests>();
    // Goes to the event, while _rooms works on the separate _layer below; raising an event on one
    // does not reach the other.
    std::shared_ptr<ScriptedConnection> _remote = New<ScriptedConnection>();
    std::shared_ptr<FakeRemoteLayer> _layer = New<FakeRemoteLayer>();
    std::shared_ptr<RoomsService> _rooms = New<RoomsService>(_requests, _layer, New<TweenTimingManager>(), _user);
    std::shared_ptr<CurrentRoomModel> _currentRoom = New<CurrentRoomModel>();
    std::shared_ptr<ActiveGameModel> _game = New<ActiveGameModel>();
    TaskCompletionSource<> _vip, _wheel;
    bool _succeeded = false;
    // Empty until the event reports that its requests have ended; then true if success had not
    // been raised by that time. This proves the order of the two signals.
    std::optional<bool> _endedBeforeSuccess;
};

// Four things are awaited: the VIP data, the wheel data, the room info and the result of joining
// the pending room. The sign-in ends once the last of them has ended, however it ended.
TEST_F(PostLoginTest, TheLobbysRequestsGoOutAndTheSignInEndsWhenTheAwaitedOnesHaveEnded)
{
    auto room = New<RoomModel>();
    room->Id = 4;
    room->CanJoin = true;
    // The bet range supplies the limits of the join request: {100, 1000} becomes min=100 max=1000.
    room->FilterOptions = std::make_shared<TableFilterOptions>(std::vector<BetRange>{{100, 1000}});
    _rooms->SetRooms({room});
    _currentRoom->PendingRoom = room;
    _user->CurrentContext = ContextType::Menu;
    const auto event = Make();
    event->Execute();
    EXPECT_THAT(_requests->Take(),
                ElementsAre("PreviousWeekLeaderboard", "VedozoUserStatus", "VedozoAnnouncementStatistics",
                            "RoomCardInfo", "JoinRoom room=4 min=100 max=1000"));

    // An exception and a cancellation count as an end, so missing extras do not keep the player
    // from signing in.
    _vip.SetException(std::make_exception_ptr(std::runtime_error("no vip data")));
    _wheel.SetCanceled();
    _rooms->OnRoomInfoReceived({});
    Step();
    EXPECT_FALSE(_succeeded);
    // Tests whether the optional holds anything, not the value in it: the end of the requests has
    // not been reported yet, because the join result is still open.
    EXPECT_FALSE(_endedBeforeSuccess);
    _rooms->OnJoinRoomResulted(0);
    Step();
    EXPECT_TRUE(_succeeded);
    EXPECT_EQ(_endedBeforeSuccess, true);
    EXPECT_TRUE(_requests->Take().empty());
}

// With a current table set, no JoinRoom goes out although a room is pending. The event then waits
// for three things instead of four, and no join result is needed for success.
TEST_F(PostLoginTest, APlayerStillAtATableIsNotSentToThePendingRoom)
{
    _currentRoom->PendingRoom = New<RoomModel>();
    _game->CurrentTableId = 9;
    Make([] { return false; })->Execute();
    // Last week's winners, already seen this week, are not asked for again.
    EXPECT_THAT(_requests->Take(), ElementsAre("VedozoUserStatus", "VedozoAnnouncementStatistics", "RoomCardInfo"));
    _vip.SetResult();
    _wheel.SetResult();
    _rooms->OnRoomInfoReceived({});
    Step();
    EXPECT_TRUE(_succeeded);
}

// Two parts: the conversion of replies by ToResult, and the order in which a running event sets
// the service's state and completes its task.
TEST_F(SignInStepsTest, APreLoginReplyBecomesTheResultAfterTheSocialNetworksStateIsSet)
{
    struct Case
    {
        std::string Body;
        PreLoginResult Expected;
    };
    for (const auto& [body, expected] : {
             Case{R"({"facebook_status":true,"client_info":{"ip":"10.1.2.3"}})",
                  {.FacebookStatus = true, .Version = 120, .IpAddress = "10.1.2.3"}},
             Case{R"({"facebook_status":false,"version_update":{"app_version":90,"force_update":false,)"
                  R"("store_url":"market://x"}})",
                  {.HasOptionalUpdate = true, .StoreUrl = "market://x", .Version = 90}},
             Case{R"({"facebook_status":true,"version_update":{"app_version":130,"force_update":true}})",
                  {.FacebookStatus = true, .HasForcedUpdate = true, .Version = 130}},
         }) {
        // The 120 passed in is the version used when the reply names none, as in the first case.
        // The other two carry app_version and give 90 and 130; force_update decides whether the
        // update is forced or optional.
        const auto result = PreLoginEvent::ToResult(Platform::FromJson<PreLoginResponse>(body), 120);
        EXPECT_EQ(result.ToString(), expected.ToString()) << body;
    }

    const auto web = New<ScriptedWebService>();
    const auto event = New<PreLoginEvent>(web, _facebook);
    bool reachableWhenDone = false;
    // Read inside the callback, so it shows the state at the moment the task completes. A check
    // after Answer could not tell whether the service was updated before or after that.
    event->RequestTask().Callback(
        [&](const Task<PreLoginResult>&) { reachableWhenDone = _facebook->IsFacebookReachable(); });
    event->Execute();
    // Stops the test here if no call was made, since the next line reads the first entry.
    ASSERT_EQ(web->Calls.size(), 1U);
    EXPECT_EQ(web->Calls[0].Sent->EndPoint(), "pre_login");
    web->Answer(R"({"facebook_status":true})");
    EXPECT_TRUE(reachableWhenDone);
}

// Failure is told in two ways, in this order: OnFailed is raised, then the task completes normally
// with a result that carries the error. Code waiting on the task therefore looks at Error and
// needs no catch.
TEST_F(SignInStepsTest, AFailedPreLoginStillGivesAResultThatHoldsOnlyTheError)
{
    const auto web = New<ScriptedWebService>();
    const auto event = New<PreLoginEvent>(web, _facebook);
    std::vector<std::string> order;
    event->OnFailed.AddForEventLifetime([&](const ErrorPtr&) { order.push_back("failed"); });
    event->RequestTask().Callback([&](const Task<PreLoginResult>& done) {
        order.push_back(done.Result().Error ? "result with error" : "result");
    });
    event->Execute();
    web->Fail(WebError(ErrorType::RestError, "no_internet_connection"));
    EXPECT_THAT(order, ElementsAre("failed", "result with error"));
    EXPECT_FALSE(event->RequestTask().Result().FacebookStatus);
}

} // namespace
