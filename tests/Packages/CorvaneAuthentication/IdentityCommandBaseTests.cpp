/*
 * Runs the identity commands against the sandbox service and checks what each leaves behind: the
 * result, the signed-in context, the stored accounts, the client's session, the app's callbacks
 * and the tracking. Failures are arranged beforehand, either by changing the state of the network
 * or by telling the service to refuse a coming request, and must come back typed with an error, a
 * category and a retry hint. Security challenges are answered through the callbacks object, whose
 * preset choice and tokens decide whether the command is repeated or ends. Secrets are searched
 * for in the collected output and must not turn up there.
 */
#include "Packages/CorvaneCore/Json/Json.h"
#include "SandboxIdentityFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::HasSubstr;
using testing::Not;

namespace {

using Network = SandboxWebClient::Network;

class IdentityCommandsTest : public SandboxIdentityFixture
{
protected:
    AccountDetails CreateAnonymous()
    {
        // Without credentials or a second argument the command creates an anonymous account, which
        // is the starting point for most of the tests.
        const auto created = Await(Launcher().CreateNewAccount(std::nullopt, std::nullopt));
        EXPECT_TRUE(created.IsSuccessful()) << created.ToString();
        // On failure an empty account is returned after the failure is recorded, so tests that
        // dereference its parts depend on the creation having worked.
        return created.IsSuccessful() ? created.SuccessValue() : AccountDetails{};
    }

    static IdentityErrorInfo ErrorOf(const CommandStatus& result)
    {
        // Expects the failure before reading the error. Taking a CommandStatus lets one helper
        // serve commands with different success types.
        EXPECT_FALSE(result.PeekSuccessful());
        return AuthenticationFlowUtils::ErrorOf(result);
    }

    std::optional<Pid> Player() const
    {
        // Empty when nobody is signed in. A signed-in account is expected to have its game part,
        // which is dereferenced without a check.
        return _context->Account() ? _context->Account()->Game->PlayerId : std::nullopt;
    }
};

TEST_F(IdentityCommandsTest, AnAnonymousAccountIsCreatedStoredAndSignedIn)
{
    const AccountDetails account = CreateAnonymous();

    // Fatal on purpose, since the lines below dereference these parts.
    ASSERT_TRUE(account.Install && account.Game && account.Token);
    EXPECT_TRUE(account.IsAnonymous());
    EXPECT_EQ(_context->Account(), account);
    EXPECT_EQ(_accounts->GetLastUsedAccount(), account);
    ASSERT_NE(_client->Session(), nullptr);
    EXPECT_EQ(_client->Session()->Token(), account.Token->Token);
    EXPECT_EQ(_client->Session()->PlayerId(), *account.Game->PlayerId);
    ASSERT_EQ(_callbacks->Changes.size(), 1U);
    EXPECT_EQ(_callbacks->Changes[0].first, account);
    // The second half of a change is empty here because nobody was signed in before.
    EXPECT_EQ(_callbacks->Changes[0].second, std::nullopt);
    EXPECT_THAT(_track->Calls, testing::Contains(HasSubstr("game_account")));
}

TEST_F(IdentityCommandsTest, AStoredAccountSurvivesARestartAndItsTokenIsRefreshed)
{
    const AccountDetails created = CreateAnonymous();
    // After the restart the account has to come from storage, so the comparison below proves that
    // it was written there and read back whole.
    Restart();
    const auto stored = _accounts->GetLastUsedAccount();
    ASSERT_EQ(stored, created);

    const auto refreshed = Await(Launcher().LoginAccount(stored, std::nullopt));

    ASSERT_TRUE(refreshed.IsSuccessful()) << refreshed.ToString();
    // The refresh must issue a new token while the install credentials and the player stay the
    // same.
    EXPECT_NE(refreshed.SuccessValue().Token->Token, created.Token->Token);
    EXPECT_EQ(refreshed.SuccessValue().Install, created.Install);
    EXPECT_EQ(refreshed.SuccessValue().Game->PlayerId, created.Game->PlayerId);
    // The refreshed account takes the place of the stored one. A second entry would mean that it
    // had been added as another account.
    EXPECT_EQ(_accounts->GetAccounts().size(), 1U);
    EXPECT_EQ(_accounts->GetLastUsedAccount()->Token->Token, refreshed.SuccessValue().Token->Token);
    EXPECT_EQ(_client->Session()->Token(), refreshed.SuccessValue().Token->Token);
}

TEST_F(IdentityCommandsTest, RefreshingWithWrongInstallCredentialsFailsAndForgetsThem)
{
    const AccountDetails created = CreateAnonymous();
    Restart();
    AccountDetails forged = created;
    forged.Install->Secret = "not-the-secret";
    // The wrong secret is stored as well, so the empty list at the end shows that the refused
    // credentials were removed from storage.
    _accounts->Save(forged);

    const auto refreshed = Await(Launcher().LoginAccount(forged, std::nullopt));

    const IdentityErrorInfo error = ErrorOf(refreshed);
    EXPECT_EQ(error.Error, IdentityError::InstallCredentialsInvalid);
    EXPECT_EQ(error.Category, IdentityErrorCategory::Login);
    EXPECT_FALSE(error.IsRetryable);
    EXPECT_EQ(error.Message, "Token issue failed: InvalidInstallCredentials");
    EXPECT_TRUE(_accounts->GetAccounts().empty());
    EXPECT_EQ(_context->Account(), std::nullopt);
}

struct FailureCase
{
    // Becomes part of the generated test's name, so it has to be unique and made of letters,
    // digits and underscores.
    const char* Name;
    // Takes the base fixture, because CreationFailureTest is not declared yet at this point. The
    // lambdas below cast it back down.
    std::function<void(SandboxIdentityFixture&)> Arrange;
    IdentityError Error;
    bool Retryable;
};

// The two accessors open the fixture's sandbox parts to the Arrange lambdas, which are not members
// of the test class.
class CreationFailureTest : public IdentityCommandsTest, public testing::WithParamInterface<FailureCase>
{
public:
    Sandbox::MakerApi& Api() { return _api; }
    SandboxWebClient& Web() { return *_web; }
};

TEST_P(CreationFailureTest, ATypedFailureSignsNobodyInAndTellsWhetherToRetry)
{
    GetParam().Arrange(*this);

    // The longer limit leaves room for the silent network, where the command ends when the request
    // times out and not when an answer arrives.
    const auto created = Await(Launcher().CreateNewAccount(std::nullopt, std::nullopt), TimeSpan::FromSeconds(60));

    const IdentityErrorInfo error = ErrorOf(created);
    EXPECT_EQ(error.Error, GetParam().Error);
    EXPECT_EQ(error.Category, IdentityErrorCategory::AccountCreation);
    EXPECT_EQ(error.IsRetryable, GetParam().Retryable);
    // A failed creation must leave no half-finished state, neither a signed-in account nor a
    // stored one.
    EXPECT_EQ(_context->Account(), std::nullopt);
    EXPECT_TRUE(_accounts->GetAccounts().empty());
    EXPECT_THAT(_track->Calls, testing::Contains(HasSubstr("fail")));
}

INSTANTIATE_TEST_SUITE_P(
    Sandbox, CreationFailureTest,
    testing::Values(FailureCase{"NoConnection",
                                [](SandboxIdentityFixture& test) {
                                    // Offline and silent networks lead to the same retryable
                                    // ConnectionFailed, so callers need not tell them apart.
                                    static_cast<CreationFailureTest&>(test).Web().State = Network::Offline;
                                },
                                IdentityError::ConnectionFailed, true},
                    FailureCase{"Silence",
                                [](SandboxIdentityFixture& test) {
                                    static_cast<CreationFailureTest&>(test).Web().State = Network::Silent;
                                },
                                IdentityError::ConnectionFailed, true},
                    FailureCase{"GatewayTimeout",
                                [](SandboxIdentityFixture& test) {
                                    // A 504 from the gateway and the 503 in the next case both
                                    // become ServiceTimeout: the service was reached, but trying
                                    // again later may help.
                                    static_cast<CreationFailureTest&>(test).Api().Identity().RefuseNext(
                                        "account/create", {"pbr.timeout", "Timed out", "", 504});
                                },
                                IdentityError::ServiceTimeout, true},
                    FailureCase{"Unavailable",
                                [](SandboxIdentityFixture& test) {
                                    static_cast<CreationFailureTest&>(test).Api().Identity().RefuseNext(
                                        "account/create", {"pbr.upstream.unavailable", "Down", "", 503});
                                },
                                IdentityError::ServiceTimeout, true},
                    FailureCase{"Conflict",
                                [](SandboxIdentityFixture& test) {
                                    // No status is given here, and the category alone decides the
                                    // error. An account that exists already will still exist on
                                    // the next try, so this case is not retryable.
                                    static_cast<CreationFailureTest&>(test).Api().Identity().RefuseNext(
                                        "account/create", {"vyis.account.exists", "Taken"});
                                },
                                IdentityError::AttachConflict, false}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.Name); });

TEST_F(IdentityCommandsTest, EachCommandAnswersALostOrSilentConnectionInItsOwnCategoryAndAsRetryable)
{
    // Created while the network is still up, because several commands need a signed-in account or
    // its install credentials.
    const AccountDetails account = CreateAnonymous();
    const LoginCredentials install{AuthenticationMethod::InstallCredentials,
                                   std::to_string(*account.Install->Identifier), account.Install->Secret, std::nullopt};
    const LoginCredentials facebook{AuthenticationMethod::Facebook, "fb-ada", "fb-secret", std::nullopt};
    struct Case
    {
        const char* Command;
        // Holds the call back as a closure, so that it runs after the network state has been
        // changed and can be repeated for the second state.
        std::function<CommandStatus()> Run;
        IdentityErrorCategory Category;
    };
    const std::vector<Case> cases{
        {"LoginAccount", [&] { return Await(Launcher().LoginAccount(account, std::nullopt)); },
         IdentityErrorCategory::Login},
        {"RecoverWithCredentials", [&] { return Await(Launcher().RecoverWithCredentials(account.Install)); },
         IdentityErrorCategory::AccountRecovery},
        {"AttachByCredentials", [&] { return Await(Launcher().AttachByCredentials(facebook, std::nullopt)); },
         IdentityErrorCategory::Attach},
        {"RecoverExistingAccount",
         [&] { return Await(Launcher().RecoverExistingAccount(facebook, std::nullopt, false)); },
         IdentityErrorCategory::AccountRecovery},
        {"InvalidateTokens", [&] { return Await(Launcher().InvalidateTokens(false)); },
         IdentityErrorCategory::InvalidateTokens},
        {"FetchAccountDetails", [&] { return Await(Launcher().FetchAccountDetails(install)); },
         IdentityErrorCategory::Info},
        {"InitEmailAuth",
         [&] {
             return Await(Launcher().InitEmailAuth("ada@example.org", Services::AuthContext::CreateOrRecover, "test",
                                                   std::nullopt));
         },
         IdentityErrorCategory::EmailVerification},
    };
    // A network that is down and one that never answers (the request times out) alike.
    for (const Network state : {Network::Offline, Network::Silent}) {
        _web->State = state;
        // Seven commands under two states make fourteen runs on the same account. They can share
        // it because a connection error must leave the account alone.
        for (const Case& command : cases) {
            const IdentityErrorInfo error = ErrorOf(command.Run());
            EXPECT_EQ(error.Error, IdentityError::ConnectionFailed) << command.Command;
            EXPECT_EQ(error.Category, command.Category) << command.Command;
            EXPECT_TRUE(error.IsRetryable) << command.Command;
            // The error's text ends up in logs, so it must not contain the install secret.
            EXPECT_THAT(error.ToString(), Not(HasSubstr(*account.Install->Secret))) << command.Command;
        }
    }
    EXPECT_EQ(_accounts->GetAccounts(), std::vector{account}) << "a lost connection forgets nothing";
}

// The detail of a refusal that offers a captcha as its single option. The label is the address
// shown to the player, and the id "c1" has to be sent back with the solved token.
constexpr const char* CaptchaChallenge =
    R"({"security_challenge_options":{"captcha":{"id":"c1","label":"https://captcha.sandbox/c1"}}})";

TEST_F(IdentityCommandsTest, ASecurityChallengeAnsweredByACaptchaLetsTheCreationThrough)
{
    _api.Identity().RefuseNext(
        "account/create",
        {.Category = "vyis.auth.securityChallenge", .Detail = CaptchaChallenge, .PassedBy = "captcha-token"});
    // Choice picks the way to answer the challenge and CaptchaToken is what the captcha prompt
    // then returns. It equals PassedBy, so the repeated request is accepted.
    _callbacks->Choice = SecurityMethodChoice::Captcha;
    _callbacks->CaptchaToken = "captcha-token";

    const auto created = Await(Launcher().CreateNewAccount(std::nullopt, std::nullopt));

    ASSERT_TRUE(created.IsSuccessful()) << created.ToString();
    EXPECT_THAT(_callbacks->CaptchaUrls, testing::ElementsAre("https://captcha.sandbox/c1"));
    const auto sent = _api.Received().Matching("vyis/v2/app/1/account/create");
    // One request that was refused and one repeated with the captcha, the second of which names
    // the challenge's id.
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_THAT(sent[1].Body, HasSubstr(R"("type":"CAPTCHA","id":"c1")"));
    EXPECT_THAT(Everything(), Not(HasSubstr("captcha-token")));
}

TEST_F(IdentityCommandsTest, ADeclinedOrFailedSecurityChallengeEndsTheCommand)
{
    struct Case
    {
        // When empty, the app's answer to the challenge is a cancelled task.
        std::optional<SecurityMethodChoice> Choice;
        std::optional<std::string> Token;
        IdentityError Error;
        IdentityErrorCategory Category;
    };
    for (const Case& test : {
             // The three cases are: no method chosen, a captcha chosen but not solved, and a
             // method that the challenge does not list. The first two count as cancelled by the
             // player, the last as a login that is not available.
             Case{std::nullopt, std::nullopt, IdentityError::Canceled, IdentityErrorCategory::SecurityChallenge},
             Case{SecurityMethodChoice::Captcha, std::nullopt, IdentityError::Canceled,
                  IdentityErrorCategory::SecurityChallenge},
             Case{SecurityMethodChoice::Facebook, std::nullopt, IdentityError::LoginNotAvailable,
                  IdentityErrorCategory::SecurityChallenge},
         }) {
        _api.Identity().RefuseNext(
            "account/create",
            {.Category = "vyis.auth.securityChallenge", .Detail = CaptchaChallenge, .PassedBy = "captcha-token"});
        _callbacks->Choice = test.Choice;
        _callbacks->CaptchaToken = test.Token;

        const auto created = Await(Launcher().CreateNewAccount(std::nullopt, std::nullopt));

        const IdentityErrorInfo error = ErrorOf(created);
        EXPECT_EQ(error.Error, test.Error);
        EXPECT_EQ(error.Category, test.Category);
        // The outer message names the command that failed, while the error and category tell what
        // happened inside the challenge.
        EXPECT_EQ(created.ErrorInfo()->Message(), "Create account failed because of security challenge");
        EXPECT_EQ(_context->Account(), std::nullopt);
    }
    // A wrong answer meets the challenge again, which the player then declines.
    _callbacks->Choice = SecurityMethodChoice::Captcha;
    // Answers for successive prompts: the wrong token leads to a second prompt, and the empty
    // entry then cancels that one.
    _callbacks->CaptchaAnswers = {"wrong-token", std::nullopt};
    const auto wrong = Await(Launcher().CreateNewAccount(std::nullopt, std::nullopt));
    EXPECT_EQ(ErrorOf(wrong).Error, IdentityError::Canceled);
    // The first and third case show no captcha, the second shows one and the wrong answer two, so
    // 0 + 1 + 0 + 2 = 3.
    EXPECT_EQ(_callbacks->CaptchaUrls.size(), 3U);
}

TEST_F(IdentityCommandsTest, StartingAnEmailSignInSolvesOneCaptchaAtTheMost)
{
    _api.Identity().RequireEmailVerification(true);
    _callbacks->Choice = SecurityMethodChoice::Captcha;
    const auto start = [&] {
        return Await(
            Launcher().InitEmailAuth("ada@example.org", Services::AuthContext::CreateOrRecover, "Login", std::nullopt));
    };
    // Arranges one refusal of the initialization. An empty passedBy names no token that would
    // satisfy it.
    const auto challenge = [&](const char* passedBy, const char* detail = CaptchaChallenge) {
        _api.Identity().RefuseNext("email_auth/initialize",
                                   {.Category = "vyis.auth.securityChallenge", .Detail = detail, .PassedBy = passedBy});
    };

    challenge("captcha-token");
    _callbacks->CaptchaToken = "captcha-token";
    const auto started = start();
    ASSERT_TRUE(started.IsSuccessful());
    EXPECT_TRUE(started.SuccessValue().RequireVerification);
    const auto sent = _api.Received().Matching("vyis/v2/app/1/email_auth/initialize");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_THAT(sent[1].Body, HasSubstr("captcha-token"));

    // A second challenge after the solved captcha ends the start instead of asking again.
    challenge("");
    // Two refusals are lined up, one for the first request and one for the repeat that carries the
    // captcha token.
    challenge("");
    const IdentityErrorInfo again = ErrorOf(start());
    EXPECT_EQ(again.Error, IdentityError::SecurityChallengeRequested);
    EXPECT_EQ(again.Category, IdentityErrorCategory::EmailVerification);
    EXPECT_EQ(again.Message, "Failed to resolve the security challenge with the captcha token.");
    // The count runs over the whole test: one prompt from the first start and one from the second.
    // A third would mean that the player had been asked again.
    EXPECT_EQ(_callbacks->CaptchaUrls.size(), 2U);

    challenge("", R"({"security_challenge_options":{"email_authcode":{"id":"ada@example.org"}}})");
    const IdentityErrorInfo other = ErrorOf(start());
    EXPECT_EQ(other.Message, "Login email failed at initializing email auth: Server should not return a security "
                             "challenge other than Captcha for email auth initialization.");
    // Still 2, because a challenge of another kind is an error straight away and shows no prompt.
    EXPECT_EQ(_callbacks->CaptchaUrls.size(), 2U);
}

TEST_F(IdentityCommandsTest, ASecurityChallengeAnsweredByTheCodeMailedToTheAddressLetsTheCreationThrough)
{
    constexpr const char* Address = "ada@example.org";
    constexpr const char* EmailChallenge =
        R"({"security_challenge_options":{"email_authcode":{"id":"ada@example.org","label":"ada@example.org"}}})";
    _api.Identity().RequireEmailVerification(true);
    _callbacks->Choice = SecurityMethodChoice::EmailAuth;
    const auto challenge = [&] {
        // This refusal is lifted by an e-mail token for the address and not by a captcha token.
        _api.Identity().RefuseNext(
            "account/create",
            {.Category = "vyis.auth.securityChallenge", .Detail = EmailChallenge, .PassedByEmailTokenOf = Address});
    };

    // A cancelled code prompt ends the creation before anything is created.
    challenge();
    // Cleared so that the wait below can end only on a prompt raised by this creation.
    _callbacks->CodeFlow = nullptr;
    // Kept as a task, since the creation cannot finish until the test has dealt with the code
    // prompt.
    auto cancelled = Launcher().CreateNewAccount(std::nullopt, std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return _callbacks->CodeFlow != nullptr; }));
    _callbacks->CodeFlow->Cancel();
    ASSERT_TRUE(RunUntil([&] { return cancelled.IsCompleted(); }));
    const IdentityErrorInfo error = ErrorOf(cancelled.Result());
    EXPECT_EQ(error.Error, IdentityError::Canceled);
    EXPECT_EQ(error.Category, IdentityErrorCategory::AuthenticationSecret);
    EXPECT_EQ(error.Message, "User canceled submitting an auth code.");
    EXPECT_EQ(_context->Account(), std::nullopt);

    // The code mailed to the address proves it, and the creation goes again with the e-mail token.
    _callbacks->CodeFlow = nullptr;
    // No new refusal is arranged: the one that the cancelled run met still stands, so this
    // creation is challenged as well.
    auto creating = Launcher().CreateNewAccount(std::nullopt, std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return _callbacks->CodeFlow != nullptr; }));
    EXPECT_EQ(_callbacks->CodeFlow->Identifier(), Address);
    const std::string code = _api.Identity().LastEmailCode(Address).value_or("");
    // An empty code would mean that no mail was sent, and submitting it would hide that behind a
    // different error.
    ASSERT_FALSE(code.empty());
    ASSERT_TRUE(Await(_callbacks->CodeFlow->SubmitCode(code)).IsSuccessful());
    ASSERT_TRUE(RunUntil([&] { return creating.IsCompleted(); }));
    ASSERT_TRUE(creating.Result().IsSuccessful()) << creating.Result().ToString();
    EXPECT_NE(_context->Account(), std::nullopt);
    const auto sent = _api.Received().Matching("vyis/v2/app/1/account/create");
    // One request from the cancelled run and two from this one, the challenged request and its
    // repeat. The repeat is therefore at index 2.
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_THAT(sent[2].Body, HasSubstr(R"("type":"EMAIL_TOKEN","id":"ada@example.org")"));
    EXPECT_THAT(Everything(), Not(HasSubstr(code)));
}

TEST_F(IdentityCommandsTest, AnExpiredTokenIsRefusedAndTheContextHearsOfIt)
{
    CreateAnonymous();
    // Moves the service's clock one second past the token's lifetime, the first whole second at
    // which the token must have expired.
    _api.Identity().AdvanceSeconds(Sandbox::MakerIdentity::TokenLifetime.WholeSeconds() + 1);

    const auto invalidated = Await(Launcher().InvalidateTokens(true));

    const IdentityErrorInfo error = ErrorOf(invalidated);
    EXPECT_EQ(error.Error, IdentityError::SessionExpired);
    EXPECT_EQ(error.Category, IdentityErrorCategory::InvalidateTokens);
    // The app is told of the expiry from the loop, so one step has to run before the count is
    // read.
    Step();
    EXPECT_EQ(_callbacks->Expired, 1);
    EXPECT_THAT(_console, testing::Contains(HasSubstr("refused the signed-in session: AuthExpired")));
}

TEST_F(IdentityCommandsTest, AnonymousAccountsAreRecoveredFromTheirInstallCredentials)
{
    const AccountDetails created = CreateAnonymous();
    Restart();

    const auto recovered = Await(Launcher().RecoverWithCredentials(created.Install));
    ASSERT_TRUE(recovered.IsSuccessful()) << recovered.ToString();
    EXPECT_EQ(recovered.SuccessValue().Game->PlayerId, created.Game->PlayerId);
    EXPECT_EQ(Player(), created.Game->PlayerId);

    // The identifier is real and just the secret is wrong, so the refusal concerns the credentials
    // and not an unknown install.
    const auto refused = Await(Launcher().RecoverWithCredentials(InstallCredentials{created.Install->Identifier, "x"}));
    const IdentityErrorInfo error = ErrorOf(refused);
    EXPECT_EQ(error.Error, IdentityError::InstallCredentialsInvalid);
    EXPECT_EQ(error.Category, IdentityErrorCategory::AccountRecovery);
    EXPECT_EQ(error.Message, "Error while attempting to recover the account");
}

TEST_F(IdentityCommandsTest, LogoutForgetsTheAccountHereAndAllDevicesInvalidatesItsTokens)
{
    const AccountDetails created = CreateAnonymous();

    // The first flag makes the logout silent towards the app, the second also signs out the other
    // devices.
    const auto loggedOut = Await(Launcher().Logout(false, true));

    ASSERT_TRUE(loggedOut.IsSuccessful()) << loggedOut.ToString();
    EXPECT_EQ(_context->Account(), std::nullopt);
    EXPECT_EQ(_client->Session(), nullptr);
    EXPECT_TRUE(_accounts->GetAccounts().empty());
    ASSERT_EQ(_callbacks->Changes.size(), 2U);
    // The second change reports an empty account, which is how the app learns of the sign-out.
    EXPECT_EQ(_callbacks->Changes[1].first, std::nullopt);
    // Asks the service itself, because the client has already dropped its session and could not
    // show whether the token was invalidated.
    const auto check = _api.Identity().CheckToken(*created.Token->Token);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->State, Sandbox::MakerIdentity::TokenState::Invalidated);

    const IdentityErrorInfo again = ErrorOf(Await(Launcher().Logout(false, false)));
    EXPECT_EQ(again.Error, IdentityError::NotLoggedIn);
    EXPECT_EQ(again.Category, IdentityErrorCategory::Logout);
}

TEST_F(IdentityCommandsTest, AFailedSignOutOfTheOtherDevicesIsReportedButThisOneIsSignedOut)
{
    CreateAnonymous();
    // Refuses the request that signs out the other devices, which leaves the local part of the
    // logout to finish without it.
    _api.Identity().RefuseNext("account/invalidate", {"pbr.timeout", "Timed out", "", 504});

    const auto loggedOut = Await(Launcher().Logout(false, true));

    const IdentityErrorInfo error = ErrorOf(loggedOut);
    EXPECT_EQ(error.Error, IdentityError::ServiceTimeout);
    EXPECT_EQ(error.Category, IdentityErrorCategory::Logout);
    EXPECT_TRUE(error.IsRetryable);
    // The command has failed, yet the account is gone from the context and from storage. A caller
    // must not take the error to mean that the player is still signed in.
    EXPECT_EQ(_context->Account(), std::nullopt);
    EXPECT_TRUE(_accounts->GetAccounts().empty());
}

TEST_F(IdentityCommandsTest, ASilentLogoutTellsTheAppNothing)
{
    CreateAnonymous();
    ASSERT_TRUE(Await(Launcher().Logout(true, false)).IsSuccessful());
    // The one change comes from the creation. The silent logout adds none, although it succeeds.
    EXPECT_EQ(_callbacks->Changes.size(), 1U);
}

TEST_F(IdentityCommandsTest, ImpersonationSignsInWithoutStoringAnything)
{
    AccountImpersonated impersonated;
    impersonated.Game.PlayerId = Pid(77);
    impersonated.Token.Token = "support-token";
    // The latest possible expiry keeps the token from counting as expired during the test.
    impersonated.Token.ExpiresAt = DateTime::MaxValue();

    const auto result = Await(Launcher().Impersonate(impersonated));

    ASSERT_TRUE(result.IsSuccessful());
    EXPECT_TRUE(_context->Impersonating());
    EXPECT_EQ(Player(), Pid(77));
    // The borrowed account is live in the context and in the session but must not be stored, or it
    // would be picked up as the last used account later.
    EXPECT_TRUE(_accounts->GetAccounts().empty());
    EXPECT_EQ(_client->Session()->Token(), "support-token");
}

TEST_F(IdentityCommandsTest, AnUnexpectedFailureOrACancellationInsideACommandIsAnErrorOfItsCategory)
{
    struct Case
    {
        const char* Name;
        std::function<CommandStatus()> Run;
        IdentityError Error;
        IdentityErrorCategory Category;
        // Null means that the message is not compared for this case.
        const char* Message;
        bool WithException;
    };
    _callbacks->Choice = std::nullopt; // the app's challenge answer is a cancelled task
    // Parses the same detail text that the service would send, so the command gets a real
    // challenge without a refused request.
    const auto captcha = Services::SecurityChallengeInfo::ParseUnwrapping(Core::Json::Deserialize(CaptchaChallenge));
    const std::vector<Case> cases{
        {"create or recover without credentials",
         [&] { return CommandStatus(Await(Launcher().CreateOrRecoverAccount(std::nullopt, true))); },
         IdentityError::Unknown, IdentityErrorCategory::AccountCreation, "Unexpected Exception", true},
        {"recover only, without credentials",
         [&] { return CommandStatus(Await(Launcher().CreateOrRecoverAccount(std::nullopt, false))); },
         IdentityError::Preconditions, IdentityErrorCategory::AccountRecovery, nullptr, false},
        {"a challenge without options",
         [&] { return CommandStatus(Await(Launcher().ResolveSecurityChallenge(std::nullopt, std::nullopt))); },
         IdentityError::Unknown, IdentityErrorCategory::SecurityChallenge, "Unexpected Exception", true},
        {"a challenge whose answer is cancelled",
         [&] { return CommandStatus(Await(Launcher().ResolveSecurityChallenge(captcha, std::nullopt))); },
         IdentityError::Canceled, IdentityErrorCategory::SecurityChallenge, "Operation Canceled", true},
    };
    // Taken before the cases run and compared afterwards, so any request sent by a case would
    // show.
    const auto requests = _api.Received().Matching("vyis/").size();
    for (const Case& test : cases) {
        const CommandStatus result = test.Run();
        const IdentityErrorInfo error = ErrorOf(result);
        EXPECT_EQ(error.Error, test.Error) << test.Name;
        EXPECT_EQ(error.Category, test.Category) << test.Name;
        // The text sits on the surrounding error info, and the identity error's own message stays
        // empty in these cases.
        EXPECT_EQ(error.Message, std::nullopt) << test.Name;
        if (test.Message)
            EXPECT_EQ(result.ErrorInfo()->Message(), test.Message) << test.Name;
        // The exception is attached where one was caught, the cancellation included. The failed
        // precondition is found without one.
        EXPECT_EQ(result.ErrorInfo()->Exception() != nullptr, test.WithException) << test.Name;
    }
    EXPECT_EQ(_api.Received().Matching("vyis/").size(), requests) << "nothing reaches the service";
}

TEST_F(IdentityCommandsTest, ACommandOnADisposedContextRunsNothing)
{
    // The launcher is still used after this. The command must answer with an error of its own
    // category and send no request.
    _context->Dispose();
    const IdentityErrorInfo error = ErrorOf(Await(Launcher().CreateNewAccount(std::nullopt, std::nullopt)));
    EXPECT_EQ(error.Error, IdentityError::Preconditions);
    EXPECT_EQ(error.Category, IdentityErrorCategory::AccountCreation);
    EXPECT_TRUE(_api.Received().Matching("vyis/").empty());
}

TEST_F(IdentityCommandsTest, NoSecretReachesTheLogsTrackingOrThePreferenceFile)
{
    const AccountDetails created = CreateAnonymous();
    Restart();
    const auto refreshed = Await(Launcher().LoginAccount(_accounts->GetLastUsedAccount(), std::nullopt));
    ASSERT_TRUE(refreshed.IsSuccessful());
    // Made from the refreshed account, so everything but the install secret is current and the
    // refusal comes from the secret.
    AccountDetails forged = refreshed.SuccessValue();
    forged.Install->Secret = "forged-secret";
    const auto refused = Await(Launcher().LoginAccount(forged, std::nullopt));
    ASSERT_FALSE(refused.IsSuccessful());
    std::string errorText = ErrorOf(refused).ToString() + refused.ToString();

    // A password login attached here and then refused to another account as a conflict.
    const LoginCredentials password{AuthenticationMethod::CorvaneEmailPassword, "ada@example.org", "pa55-w0rd",
                                    std::nullopt};
    ASSERT_TRUE(Await(Launcher().AttachByCredentials(password, std::nullopt)).IsSuccessful());
    ASSERT_TRUE(Await(Launcher().Logout(false, false)).IsSuccessful());
    CreateAnonymous();
    // The password login belongs to the first account, and the second one is signed in now, so the
    // service refuses the attach.
    const auto conflict = Await(Launcher().AttachByCredentials(password, std::nullopt));
    EXPECT_EQ(ErrorOf(conflict).Error, IdentityError::AttachConflict);
    errorText += ErrorOf(conflict).ToString() + conflict.ToString();

    // Error texts are added by hand, since callers may log them even where the code under test
    // does not.
    const std::string everything = Everything() + errorText;
    // Covers the first and the refreshed token, the real and the forged install secret and the
    // password. The strings are copied into the list, so the loop does not depend on temporary
    // results.
    for (const std::string& secret : {*created.Token->Token, *refreshed.SuccessValue().Token->Token,
                                      *created.Install->Secret, std::string("forged-secret"), std::string("pa55-w0rd")})
        EXPECT_THAT(everything, Not(HasSubstr(secret))) << secret;
}

} // namespace
