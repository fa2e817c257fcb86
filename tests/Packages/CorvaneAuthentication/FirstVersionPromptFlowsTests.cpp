/*
 * Checks the first version's prompts, the tracked login channel and the migration tracking one at
 * a time, without the sandbox service. The test plays the service: it holds the answer to a submit
 * open or decides it in a lambda, and so controls whether a cancel, a failure or a success comes
 * first. Two things are compared throughout, the result that reaches the caller and the tracking
 * calls left in the recording service. A submit's own result and the flow's completion are
 * separate tasks, and several tests depend on the two ending differently.
 */
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/LoginChannelTracked.h"
#include "Packages/CorvaneAuthentication/MigrationFlowTracking.h"
#include "SandboxIdentityFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using SecretResult = Core::Result<LoginCredentials, AuthSecretError>;

/// A first-version prompt on its own, with a submit that the test answers when it likes.
class FirstVersionPromptTest : public LoopTest
{
protected:
    std::shared_ptr<Impl::CorvaneAccountLoginFlow> LoginFlow(bool isUpdateEmailFlow = false)
    {
        return New<Impl::CorvaneAccountLoginFlow>(AuthenticationMethod::CorvaneEmailUnverified, _tracking,
                                                  isUpdateEmailFlow, [this](LoginCredentials credentials) {
                                                      // Credentials are recorded as soon as the flow
                                                      // passes them on, so the size of the list shows
                                                      // which submits got past the flow's own checks.
                                                      _submitted.push_back(credentials);
                                                      // A fresh source per submit. It must be in place
                                                      // before SubmitIdentifier returns, because the tests
                                                      // complete _accountAnswer directly after that call.
                                                      _accountAnswer = {};
                                                      return _accountAnswer.GetTask();
                                                  });
    }

    SecretCodeRequest Resend()
    {
        return [] { return Task<Core::Result<AuthSecretError>>::FromResult(Core::Result<AuthSecretError>::Success()); };
    }

    std::vector<std::string> Classes() const
    {
        std::vector<std::string> classes;
        for (const auto& call : _service->Calls) {
            const auto at = call.find(R"("class":")");
            // Cuts out the text between the 9-character marker and the next quote. With the marker
            // at 20 and the value "submit", the value starts at 29, the quote is at 35, and 35 -
            // 20 - 9 gives 6 characters.
            classes.push_back(at == std::string::npos ? "" : call.substr(at + 9, call.find('"', at + 9) - at - 9));
        }
        return classes;
    }

    static AccountDetails Account(std::int64_t player)
    {
        AccountDetails account;
        GameAccount game;
        game.PlayerId = Pid(player);
        account.Game = game;
        return account;
    }

    std::shared_ptr<RecordingTrackService> _service = New<RecordingTrackService>();
    // Must stay below _service: members are initialized in the order of declaration, and this one
    // is built from the service.
    std::shared_ptr<Impl::AuthenticationFlowTracking> _tracking = New<Impl::AuthenticationFlowTracking>(_service);
    TaskCompletionSource<V2::AccountResult> _accountAnswer;
    std::vector<LoginCredentials> _submitted;
};

TEST_F(FirstVersionPromptTest, ALoginFlowStaysOpenForABadAddressOrAFailedSubmitAndEndsWithTheFirstAccount)
{
    const auto flow = LoginFlow();
    const auto invalid = Await(flow->SubmitIdentifier(std::string("not an address")));
    EXPECT_EQ(invalid.ErrorInfo()->Error(), LoginEither::Right(LoginErrorInfo{LoginError::InvalidEmailAddress, {}}));
    EXPECT_THAT(_service->Calls.back(), HasSubstr(R"("class":"fail","family":"InvalidEmailAddress")"));
    // An empty address is told apart from a malformed one: it is a failed precondition, not an
    // invalid address.
    EXPECT_EQ(Await(flow->SubmitIdentifier(std::string())).ErrorInfo()->Error(),
              LoginEither::Right(LoginErrorInfo{LoginError::Preconditions, {}}));

    auto refused = flow->SubmitIdentifier(std::string("ada@example.org"));
    // The submit's connection error comes back as the first version's NoConnection, and its text
    // "offline" is not part of the compared value.
    _accountAnswer.TrySetResult(V2::AccountResult::Error(
        IdentityErrorInfo(IdentityError::ConnectionFailed, IdentityErrorCategory::Login, "offline")));
    EXPECT_EQ(Await(refused).ErrorInfo()->Error(), LoginEither::Right(LoginErrorInfo{LoginError::NoConnection, {}}));
    // A failed submit must not complete the flow, or the player could not try again on the same
    // prompt.
    EXPECT_FALSE(flow->CompletionTask().IsCompleted());

    auto accepted = flow->SubmitIdentifier(std::string("ada@example.org"));
    _accountAnswer.TrySetResult(V2::AccountResult::Success(Account(7)));
    EXPECT_TRUE(Await(accepted).IsSuccessful());
    EXPECT_EQ(Await(flow->CompletionTask()).SuccessValue(), Account(7));
    // The flow has ended with Account(7), so a further address is answered with an error and not
    // handed on.
    EXPECT_EQ(Await(flow->SubmitIdentifier(std::string("bea@example.org"))).ErrorInfo()->Error(),
              LoginEither::Right(LoginErrorInfo{LoginError::Unknown, {}}));
    // Four addresses and one empty string went in at most, but two reached the submit: the refused
    // one and the accepted one. The malformed, the empty and the late one were stopped by the
    // flow.
    ASSERT_EQ(_submitted.size(), 2U);
    EXPECT_EQ(_submitted[0].Secret, std::nullopt);
    EXPECT_THAT(_service->Calls.front(), HasSubstr(R"("kingdom":"email","phylum":"connect","class":"view")"));
}

TEST_F(FirstVersionPromptTest, TheFirstCompletionWinsAndALateSubmitStillAnswersItself)
{
    const auto cancelled = LoginFlow();
    auto late = cancelled->SubmitIdentifier(std::string("ada@example.org"));
    cancelled->Cancel();
    // The answer arrives after the cancel. The submit still reports its own success, while the
    // completion stays cancelled.
    _accountAnswer.TrySetResult(V2::AccountResult::Success(Account(1)));
    EXPECT_TRUE(Await(late).IsSuccessful());
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(Await(cancelled->CompletionTask())),
              IdentityErrorInfo(IdentityError::Canceled, IdentityErrorCategory::Login));

    const auto failed = LoginFlow();
    auto first = failed->SubmitIdentifier(std::string("ada@example.org"));
    // The copy shares its state with the source it came from. It is needed because the second
    // submit replaces _accountAnswer, and the first can then be answered through the copy alone.
    const TaskCompletionSource<V2::AccountResult> firstAnswer = _accountAnswer;
    auto second = failed->SubmitIdentifier(std::string("bea@example.org"));
    // Answers the second submit first. This completes the flow with Account(2), so the Fail that
    // follows and the first submit's Account(3) both come too late to change it.
    _accountAnswer.TrySetResult(V2::AccountResult::Success(Account(2)));
    failed->Fail(std::make_shared<const Core::ErrorInfo<LoginEither>>(
        LoginEither::Right(LoginErrorInfo{LoginError::ServiceError, {}})));
    firstAnswer.TrySetResult(V2::AccountResult::Success(Account(3)));
    EXPECT_EQ(Await(first).SuccessValue(), Account(3));
    EXPECT_EQ(Await(second).SuccessValue(), Account(2));
    EXPECT_EQ(Await(failed->CompletionTask()).SuccessValue(), Account(2));

    TaskCompletionSource<SecretResult> codeAnswer;
    // The lambda captures codeAnswer by reference, so the test can hold the code's answer back
    // until after the cancel.
    const auto code = New<Impl::CorvaneAccountAuthCodeFlow>(
        AuthenticationMethod::CorvaneEmailUnverified, _tracking, "ada@example.org", Services::AuthContext::Create,
        [&](LoginCredentials) { return codeAnswer.GetTask(); }, Resend());
    auto submitted = code->SubmitCode(std::string("123456"));
    code->Cancel();
    codeAnswer.TrySetResult(SecretResult::Success(LoginCredentials{}));
    EXPECT_TRUE(Await(submitted).IsSuccessful());
    EXPECT_EQ(Await(code->CompletionTask()), LoginCredentials{});
    // Once the flow has ended, another code is answered as Invalid without depending on what the
    // code is.
    EXPECT_EQ(Await(code->SubmitCode(std::string("123456"))).ErrorValue(), AuthSecretError::Invalid);
}

TEST_F(FirstVersionPromptTest, AnEmailUpdateTracksEveryStepAsAnEditOfTheAddress)
{
    const auto flow = LoginFlow(true);
    auto submitted = flow->SubmitIdentifier(std::string("ada@example.org"));
    flow->Cancel();
    // The error comes after the cancel and leaves no trace in the tracking: the exact list below
    // ends with "cancel" and has no "fail".
    _accountAnswer.TrySetResult(V2::AccountResult::Error(IdentityErrorInfo{}));
    // Waits for the pending submit to end, so that whatever it tracks is recorded before the calls
    // are examined.
    Await(submitted).ErrorInfo();
    for (const auto& call : _service->Calls)
        EXPECT_THAT(call, HasSubstr(R"("counter":"vyis_update")"));
    EXPECT_THAT(Classes(), ElementsAre("view", "submit", "success", "cancel"));
}

TEST_F(FirstVersionPromptTest, ACodeFlowCompletesWithTheCodeAsSecretAndAnswersAThrowingSubmitAsUnknown)
{
    const auto code = New<Impl::CorvaneAccountAuthCodeFlow>(
        AuthenticationMethod::Facebook, _tracking, "ada@example.org", Services::AuthContext::Recover,
        [](LoginCredentials credentials) -> Task<SecretResult> {
            // Thrown directly from the submit, before there is a task to carry it. The flow has to
            // catch it at the call and turn it into an Unknown error with the exception attached.
            if (credentials.Secret == "boom")
                throw InvalidOperationException("the service fell over");
            if (credentials.Secret == "000000")
                return Task<SecretResult>::FromResult(SecretResult::Error(AuthSecretError::Expired, "too late"));
            return Task<SecretResult>::FromResult(SecretResult::Success(credentials));
        },
        Resend());
    EXPECT_FALSE(code->VerificationOptional());
    const auto thrown = Await(code->SubmitCode(std::string("boom")));
    EXPECT_EQ(thrown.ErrorValue(), AuthSecretError::Unknown);
    EXPECT_EQ(thrown.ErrorInfo()->Message(), "Exception during SubmitCode");
    EXPECT_TRUE(thrown.ErrorInfo()->Exception());
    const auto expired = Await(code->SubmitCode(std::string("000000")));
    // This kind of flow passes the submit's own message through. The e-mail verification flow in
    // the next test puts the error's name in its place.
    EXPECT_EQ(expired.ErrorInfo()->Message(), "too late");
    EXPECT_THAT(_service->Calls.back(), HasSubstr(R"("class":"fail","family":"Expired")"));
    // Neither the exception nor the expired code has ended the flow, so the third code can still
    // complete it.
    EXPECT_FALSE(code->CompletionTask().IsCompleted());

    EXPECT_TRUE(Await(code->SubmitCode(std::string("424242"))).IsSuccessful());
    // The credentials are made up by the flow from the address and the code. Their method is the
    // e-mail code method, although the flow was created for Facebook.
    EXPECT_EQ(Await(code->CompletionTask()), (LoginCredentials{AuthenticationMethod::CorvaneEmailAuthCode,
                                                               "ada@example.org", "424242", std::nullopt}));
    EXPECT_THAT(_service->Calls.front(), HasSubstr(R"("kingdom":"auth_code","phylum":"verification_existing")"));
    // Codes are secrets, so tracking may record that one was submitted but never the code itself.
    for (const auto& call : _service->Calls)
        EXPECT_THAT(call, testing::Not(HasSubstr("424242")));
}

TEST_F(FirstVersionPromptTest, AnEmailVerificationFlowAnswersItsOwnErrorsAndCompletesWithTheToken)
{
    const auto flow = New<Impl::EmailVerificationAuthCodeFlow>(
        _tracking, "ada@example.org", Services::AuthContext::Create,
        [](LoginCredentials credentials) {
            if (credentials.Secret == "000000")
                return Task<SecretResult>::FromResult(SecretResult::Error(AuthSecretError::Invalid, "wrong code"));
            // The answer replaces the typed code with a token, which lets the test see which of
            // the two the flow completes with.
            return Task<SecretResult>::FromResult(SecretResult::Success(
                LoginCredentials{AuthenticationMethod::EmailToken, "ada@example.org", "token", std::nullopt}));
        },
        Resend());
    EXPECT_EQ(flow->AuthMethod(), AuthenticationMethod::EmailToken);
    EXPECT_EQ(Await(flow->SubmitCode(std::string())).ErrorInfo()->Message(), "Auth code is null or empty.");
    const auto wrong = Await(flow->SubmitCode(std::string("000000")));
    EXPECT_EQ(wrong.ErrorValue(), AuthSecretError::Invalid);
    EXPECT_EQ(wrong.ErrorInfo()->Message(), "Invalid") << "the submit's own message is not passed on";
    EXPECT_TRUE(Await(flow->SubmitCode(std::string("424242"))).IsSuccessful());
    // It is the submit's credentials that complete the flow, so the secret is "token" and not
    // "424242".
    EXPECT_EQ(Await(flow->CompletionTask()).SuccessValue().Secret, "token");
    // Even the code that was right a moment ago is refused after completion. The error is the same
    // as for a wrong code, and the message is what tells them apart.
    const auto finished = Await(flow->SubmitCode(std::string("424242")));
    EXPECT_EQ(finished.ErrorValue(), AuthSecretError::Invalid);
    EXPECT_EQ(finished.ErrorInfo()->Message(), "Task is already completed/canceled/faulted.");
    EXPECT_THAT(_service->Calls.front(), HasSubstr(R"("phylum":"verification_required")"));
}

/// A channel whose operations throw what the test sets, or answer a failure of their own.
class ThrowingChannel final : public LoginChannelBase
{
public:
    AuthenticationMethod Method() const override { return AuthenticationMethod::Facebook; }
    bool SupportsFrictionless() const override { return true; }
    Task<bool> IsAuthenticated() override { return Task<bool>::FromResult(true); }
    Task<LoginResult> Login() override { return Answer<LoginResult>(); }
    Task<LoginResult> LoginFrictionless() override { return Answer<LoginResult>(); }
    Task<LogoutResult> Logout() override { return Answer<LogoutResult>(); }

    // While this is null, the channel answers with its own NotSupported failure instead of
    // throwing.
    std::exception_ptr Throw;

private:
    template <class T> Task<T> Answer()
    {
        // Throws before a task is returned, so a wrapper that looked just at the task's outcome
        // would miss it.
        if (Throw)
            std::rethrow_exception(Throw);
        return Task<T>::FromResult(T::Error(LoginChannelErrorInfo{LoginChannelFailure::NotSupported, {}}, "not here"));
    }
};

TEST_F(FirstVersionPromptTest, ATrackedChannelAnswersExceptionsAsFailuresAndPassesItsOwnFailuresOn)
{
    // Kept under its concrete type, because the test changes Throw between calls while the tracked
    // wrapper holds the same channel.
    const auto channel = New<ThrowingChannel>();
    LoginChannelTracked tracked(channel, _tracking);
    const auto canceled = std::make_exception_ptr(CanceledException("stopped"));
    const auto broken = std::make_exception_ptr(InvalidOperationException("boom"));

    channel->Throw = broken;
    auto thrownLogin = Await(tracked.Login());
    EXPECT_EQ(thrownLogin.ErrorValue().Failure, LoginChannelFailure::Unknown);
    // Login appends the exception's text to its message. The frictionless variant below leaves the
    // text out and also calls itself Login.
    EXPECT_EQ(thrownLogin.ErrorInfo()->Message(), "Exception during Login: boom");
    EXPECT_THAT(_service->Calls.back(), HasSubstr(R"("phylum":"connect","class":"fail")"));

    auto thrownFrictionless = Await(tracked.LoginFrictionless());
    EXPECT_EQ(thrownFrictionless.ErrorInfo()->Message(), "Exception during Login");
    EXPECT_THAT(_service->Calls.back(), HasSubstr(R"("phylum":"connect_frictionless","class":"fail")"));

    channel->Throw = canceled;
    auto cancelledLogout = Await(tracked.Logout());
    // A CanceledException is sorted out from other exceptions: it becomes Canceled and is tracked
    // as "cancel", not as "fail".
    EXPECT_EQ(cancelledLogout.ErrorValue().Failure, LoginChannelFailure::Canceled);
    EXPECT_EQ(cancelledLogout.ErrorInfo()->Message(), "Logout Canceled");
    EXPECT_TRUE(cancelledLogout.ErrorInfo()->Exception());
    EXPECT_THAT(_service->Calls.back(), HasSubstr(R"("phylum":"connect","class":"cancel")"));

    channel->Throw = nullptr;
    auto refused = Await(tracked.Logout());
    EXPECT_EQ(refused.ErrorValue().Failure, LoginChannelFailure::NotSupported);
    EXPECT_EQ(refused.ErrorInfo()->Message(), "not here") << "the channel's own failure reaches the caller unchanged";
    // A failure that the channel returns itself is tracked under "logout", whereas the cancelled
    // logout above went under "connect".
    EXPECT_THAT(_service->Calls.back(), HasSubstr(R"("phylum":"logout","class":"fail")"));
}

TEST(MigrationFlowTracking, EachStepIsACountOfItsOwnCounter)
{
    const auto service = New<RecordingTrackService>();
    Impl::MigrationFlowTracking tracking(service);
    tracking.MigrationStep(TrackMigrateState::Migrate, TrackMigrateInfo::Initiate, TrackMigrateSource::Anon, "x");
    tracking.MigrationStep(TrackMigrateState::Login, TrackMigrateInfo::Fail, TrackMigrateSource::None, std::nullopt);
    // This overload takes just an action and an optional text. The remaining fields, such as
    // "facebook_auth" and "reconnect", are supplied by the tracking itself.
    tracking.MigrationStep(TrackMigrateAction::Click, std::nullopt);
    ASSERT_EQ(service->Calls.size(), 3U);
    EXPECT_THAT(service->Calls[0], HasSubstr(R"("counter":"vyis_migration",)"));
    EXPECT_THAT(service->Calls[0], HasSubstr(R"("value":1,)"));
    EXPECT_THAT(service->Calls[0],
                HasSubstr(R"("kingdom":"migrate","phylum":"initiate","class":"anon","family":"x","genus":"2")"));
    EXPECT_THAT(service->Calls[1], HasSubstr(R"("value":2,)"));
    // The step was given no source and no text, and the closing quote in the pattern checks that
    // "fail" is the whole value of the phylum.
    EXPECT_THAT(service->Calls[1], HasSubstr(R"("kingdom":"login","phylum":"fail")"));
    EXPECT_THAT(service->Calls[1], HasSubstr(R"("genus":"-3")"));
    EXPECT_THAT(service->Calls[2],
                HasSubstr(R"("kingdom":"facebook_auth","phylum":"reconnect","class":"click","genus":"2")"));
}

} // namespace
