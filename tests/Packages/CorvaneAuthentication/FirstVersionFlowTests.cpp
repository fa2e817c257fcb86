/*
 * Runs the first version's sign-in interface from end to end against the sandbox service:
 * anonymous and Facebook sign-in, e-mail sign-in and address change, sign-out and migration of an
 * older session. The tests start an operation, let the loop run until the callbacks object holds a
 * prompt, answer the prompt and then await the operation. Expected failures are compared as
 * first-version errors, where the left side of the either carries an attach conflict and the right
 * side a login error.
 */
#include "Packages/CorvaneAuthentication/AuthenticationFlow.h"
#include "Packages/CorvaneAuthentication/MigrationFlow.h"
#include "SandboxIdentityFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::HasSubstr;

namespace {

/// The first version's callbacks: the prompts are kept for the test to drive, and a security challenge is answered
/// by a captcha when the test says so.
class LegacyCallbacks final : public AuthenticationFlowCallbacksBase
{
public:
    void OnPromptUserAccountLogin(std::shared_ptr<CorvaneAccountLoginFlowBase> flow) override
    {
        LoginFlow = std::move(flow);
    }
    void OnPromptAuthCode(std::shared_ptr<CorvaneAccountAuthCodeFlowBase> flow) override { CodeFlow = std::move(flow); }
    void OnPromptEmailChange(std::shared_ptr<CorvaneAccountLoginFlowBase> flow) override
    {
        // Copied first and moved second, so that both the history and LoginFlow end up with the
        // prompt. Tests use the history to tell a change of address from an ordinary sign-in
        // prompt, which fills LoginFlow alone.
        EmailChanges.push_back(flow);
        LoginFlow = std::move(flow);
    }
    Task<SecurityMethodChoice> OnHandleSecurityChallenge(std::string, Services::SecurityChallengeInfo) override
    {
        // With no token the challenge is turned down here by a cancelled task, before a captcha
        // prompt would be needed.
        if (!CaptchaToken)
            return Task<SecurityMethodChoice>::Canceled();
        return Task<SecurityMethodChoice>::FromResult(SecurityMethodChoice::Captcha);
    }
    void OnPromptCaptcha(std::shared_ptr<CaptchaChallengeFlowBase> flow) override
    {
        if (CaptchaToken)
            flow->CompleteChallenge(CaptchaToken);
        else
            flow->Cancel();
    }

    std::optional<std::string> CaptchaToken;
    std::shared_ptr<CorvaneAccountLoginFlowBase> LoginFlow;
    std::shared_ptr<CorvaneAccountAuthCodeFlowBase> CodeFlow;
    std::vector<std::shared_ptr<CorvaneAccountLoginFlowBase>> EmailChanges;
};

class FirstVersionFlowTest : public SandboxIdentityFixture
{
protected:
    FirstVersionFlowTest()
    {
        // The channel list has to be filled before Restart and before LoginChannels is made from
        // it. The flow comes last, since it is handed the members that Restart has set up.
        _channels = {_facebook};
        Restart();
        _flow = New<AuthenticationFlow>(AuthenticationFlowSettings::Builder(_legacy).Build(), _accounts, _ssoTokens,
                                        _tracking, _identity, _messaging, _client,
                                        std::make_shared<LoginChannels>(_channels));
    }
    // A test may already have disposed the flow itself, so Dispose has to tolerate a second call.
    ~FirstVersionFlowTest() override { _flow->Dispose(); }

    template <class Result> auto Value(const Result& result)
    {
        // Records a failure without stopping the test, then hands back an empty value in place of
        // reading a success that is not there.
        EXPECT_TRUE(result.PeekSuccessful());
        return result.PeekSuccessful() ? result.SuccessValue() : decltype(result.SuccessValue()){};
    }

    std::shared_ptr<ScriptedLoginChannel> _facebook =
        New<ScriptedLoginChannel>(AuthenticationMethod::Facebook, "fb-ada", "fb-secret");
    std::shared_ptr<LegacyCallbacks> _legacy = New<LegacyCallbacks>();
    std::shared_ptr<AuthenticationFlow> _flow;
};

TEST_F(FirstVersionFlowTest, SignsInAttachesAndSignsOutInTheFirstVersionsErrors)
{
    // Nothing has signed in yet, so there is no stored account to use. The same call succeeds
    // below, once Login has created one.
    EXPECT_EQ(Await(_flow->LoginExisting()).ErrorValue().Error, LoginError::NoLoginAvailable);
    const AccountDetails created = Value(Await(_flow->Login(false)));
    EXPECT_TRUE(created.IsAnonymous());
    const AccountDetails refreshed = Value(Await(_flow->LoginExisting()));
    EXPECT_EQ(refreshed.Game->PlayerId, created.Game->PlayerId);
    const AccountDetails attached = Value(Await(_flow->Attach(AuthenticationMethod::Facebook)));
    EXPECT_FALSE(attached.IsAnonymous());
    // Kept for after the sign-out: this token still belongs to the first account, which is what
    // makes the later attach a conflict.
    const SsoToken owners = *attached.Sso;

    ASSERT_TRUE(Await(_flow->Logout()).IsSuccessful());
    EXPECT_EQ(Await(_flow->Logout()).ErrorValue(), LogoutError::NotLoggedIn);

    // Signs in as a new account, so that the first account's token is now being attached to
    // somebody else.
    Value(Await(_flow->LoginNew(false)));
    const auto conflict = Await(_flow->Attach(owners));
    ASSERT_FALSE(conflict.IsSuccessful());
    EXPECT_EQ(conflict.ErrorInfo()->Error(),
              LoginEither::Left(AttachConflict{
                  // The conflict returns the refused credentials, with the token as the secret and
                  // no identifier, next to the player who already owns them. That player is the
                  // first account's, not the one now signed in.
                  LoginCredentials{AuthenticationMethod::CorvaneSso, std::nullopt, owners.Token, std::nullopt},
                  attached.Game->PlayerId}));
}

TEST_F(FirstVersionFlowTest, AnOfflineRecoveryAndADisposedFlowAnswerTheirErrors)
{
    _web->State = SandboxWebClient::Network::Offline;
    // The credentials are made up and need not exist, because the connection fails before the
    // service could judge them.
    const auto offline = Await(_flow->RecoverWithCredentials(InstallCredentials{5, "s"}));
    EXPECT_EQ(offline.ErrorValue().Error, LoginError::NoConnection);

    _flow->Dispose();
    // The empty optional is spelled out with its type to choose the Login overload that takes an
    // account, not the one that takes a flag.
    EXPECT_EQ(Await(_flow->Login(std::optional<AccountDetails>())).ErrorValue().Error, LoginError::Preconditions);
    EXPECT_EQ(Await(_flow->Logout()).ErrorValue(), LogoutError::Preconditions);
}

TEST_F(FirstVersionFlowTest, AnAddressSignsInByItsCodeAndMovesToAnotherThroughTheFirstVersionsPrompts)
{
    _api.Identity().RequireEmailVerification(true);
    // Not awaited yet: the task cannot finish until the address and the code have been submitted
    // below.
    auto login = _flow->Login(AuthenticationMethod::CorvaneEmailUnverified, true);
    ASSERT_TRUE(RunUntil([&] { return _legacy->LoginFlow != nullptr; }));
    static_cast<void>(_legacy->LoginFlow->SubmitIdentifier(std::string("ada@example.org")));
    ASSERT_TRUE(RunUntil([&] { return _legacy->CodeFlow != nullptr; }));
    EXPECT_EQ(_legacy->CodeFlow->AuthMethod(), AuthenticationMethod::EmailToken);
    // A wrong code leaves the prompt open, so the right one can be submitted to the same flow two
    // lines further down.
    EXPECT_EQ(Await(_legacy->CodeFlow->SubmitCode(std::string("000000"))).ErrorValue(), AuthSecretError::Invalid);
    const std::string code = _api.Identity().LastEmailCode("ada@example.org").value_or("");
    ASSERT_TRUE(Await(_legacy->CodeFlow->SubmitCode(code)).IsSuccessful());
    const AccountDetails signedIn = Value(Await(login));
    ASSERT_TRUE(signedIn.User && signedIn.User->Email);
    EXPECT_EQ(signedIn.User->Email->Id, "ada@example.org");

    // The finished sign-in prompt is still stored here. Without the reset, the wait for the
    // address change's code prompt would end at once on the old one.
    _legacy->CodeFlow = nullptr;
    auto update = _flow->UpdateEmail();
    // The loop has not run since UpdateEmail was called, so the prompt must have been raised
    // during the call itself. LoginFlow now points to it as well.
    ASSERT_EQ(_legacy->EmailChanges.size(), 1U);
    static_cast<void>(_legacy->LoginFlow->SubmitIdentifier(std::string("dan@example.org")));
    ASSERT_TRUE(RunUntil([&] { return _legacy->CodeFlow != nullptr; }));
    EXPECT_EQ(_legacy->CodeFlow->Context(), Services::AuthContext::ChangeEmail);
    // A change of address asks for its code under the unverified e-mail method, whereas the
    // sign-in above used the e-mail token method.
    EXPECT_EQ(_legacy->CodeFlow->AuthMethod(), AuthenticationMethod::CorvaneEmailUnverified);
    ASSERT_TRUE(Await(_legacy->CodeFlow->SubmitCode(_api.Identity().LastEmailCode("dan@example.org").value_or("")))
                    .IsSuccessful());
    const AccountDetails moved = Value(Await(update));
    ASSERT_TRUE(moved.User && moved.User->Email);
    EXPECT_EQ(moved.User->Email->Id, "dan@example.org");
    // The flow's own account must follow the move, not just the result handed to the caller.
    EXPECT_EQ(_flow->Account(), moved);
    const std::string everything = Everything();
    EXPECT_THAT(everything, testing::Not(HasSubstr(code)));
    EXPECT_THAT(everything, testing::Not(HasSubstr(*moved.Token->Token)));
}

TEST_F(FirstVersionFlowTest, TheNoOperationCallbacksEndAnEmailUpdateAtOnce)
{
    // A flow of its own, because the callbacks are fixed in the settings when a flow is built. The
    // fixture's destructor does not know it, hence the Dispose at the end.
    const auto flow = New<AuthenticationFlow>(
        AuthenticationFlowSettings::Builder(New<AuthenticationFlowCallbacksNoOp>()).Build(), _accounts, _ssoTokens,
        _tracking, _identity, _messaging, _client, std::make_shared<LoginChannels>());
    const auto update = Await(flow->UpdateEmail());
    ASSERT_FALSE(update.IsSuccessful());
    EXPECT_EQ(update.ErrorInfo()->Error(), LoginEither::Right(LoginErrorInfo{LoginError::SecuringCanceledLogin, {}}));
    flow->Dispose();
}

TEST_F(FirstVersionFlowTest, TheLegacyMigrationRepeatsAfterAChallengeUnderTheSameSession)
{
    // The account is made directly in the sandbox's state, not through the flow, so the flow has
    // no part in it until the migration.
    const auto legacyAccount = _state.SignIn(Sandbox::AccountKind::Guest, "legacy-device-9");
    const std::int64_t uid = legacyAccount.Account.Uid;
    auto session = New<Services::ServiceSession>(std::nullopt, Vyid(uid), Core::Snid::Pellacor,
                                                 Services::Snuid(std::to_string(uid)), std::nullopt);
    // The session carries a token issued by the sandbox for the same uid, with the latest possible
    // expiry, so that expiry plays no part in the migration.
    session->SetToken(_state.IssueSession(uid).MakerToken, DateTime::MaxValue());
    const auto migration =
        New<MigrationFlow>(AuthenticationFlowSettings::Builder(_legacy).Build(), _identity, _flow, _flow);
    const LoginCredentials login{AuthenticationMethod::SNUID, std::to_string(uid), "legacy-secret", std::nullopt};
    _api.Identity().RefuseNext(
        "migrate",
        {.Category = "vyis.auth.securityChallenge",
         .Detail = R"({"security_challenge_options":{"captcha":{"id":"m2","label":"https://captcha.sandbox/m2"}}})",
         .PassedBy = "legacy-captcha"});

    // First run without a token: the callbacks cancel the challenge, and the migration reports a
    // cancelled login on the right side.
    _legacy->CaptchaToken = std::nullopt;
    const auto declined = Await(migration->MigrateWithSession(login, {}, false, session));
    ASSERT_FALSE(declined.IsSuccessful());
    EXPECT_EQ(declined.ErrorInfo()->Error(), LoginEither::Right(LoginErrorInfo{LoginError::SecuringCanceledLogin, {}}));

    // Same credentials and same session object as in the declined run; what differs is that the
    // callbacks now offer the token named in PassedBy.
    _legacy->CaptchaToken = "legacy-captcha";
    const auto migrated = Await(migration->MigrateWithSession(login, {}, false, session));
    ASSERT_TRUE(migrated.IsSuccessful()) << migrated.ErrorInfo()->Message();
    // The migration flow was given this flow, and a successful migration must leave the account
    // signed in there too.
    EXPECT_EQ(_flow->Account(), migrated.SuccessValue());
    EXPECT_EQ(_api.Received().Matching("vyis/v2/app/1/migrate").back().Status, 200);

    // The owner's id travels in the refusal's detail as a string and must come back as the player
    // of the conflict: "80000000042" becomes Pid(80000000042), beside the credentials that were
    // refused.
    _api.Identity().RefuseNext("migrate", {.Category = "vyis.account.extLoginAttachedToDifferentAccount",
                                           .Detail = R"({"game_account_id":"80000000042"})"});
    const auto conflict = Await(migration->MigrateWithSession(login, {}, false, session));
    EXPECT_EQ(conflict.ErrorInfo()->Error(), LoginEither::Left(AttachConflict{login, Pid(80000000042)}));
}

} // namespace
