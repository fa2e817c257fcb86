#include "Packages/CorvaneAuthentication/V2/AuthenticationFlow.h"
#include "Packages/CorvaneAuthentication/V2/MigrationFlow.h"

#include "Packages/CorvaneUserAcquisition/AuthenticationFlowV2UserAcquisitionBridge.h"
#include "Packages/CorvaneUserAcquisition/StubUATracker.h"
#include "SandboxIdentityFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The second version's sign-in flow over the fixture's stores and services, as the container builds it.
class SignInFlowTest : public SandboxIdentityFixture
{
protected:
    SignInFlowTest()
    {
        _channels = {_facebook};
        MakeFlow();
    }
    ~SignInFlowTest() override { _flow->Dispose(); }

    void MakeFlow()
    {
        if (_flow)
            _flow->Dispose();
        Restart();
        _flow = New<V2::Impl::AuthenticationFlow>(AuthenticationFlowSettings::Builder(_callbacks).Build(), _accounts,
                                                  _ssoTokens, _tracking, _identity, _messaging, _client,
                                                  std::make_shared<LoginChannels>(_channels));
    }

    AccountDetails Signed(const CommandResult<AccountDetails>& result)
    {
        EXPECT_TRUE(result.PeekSuccessful()) << result.ToString();
        return result.PeekSuccessful() ? result.SuccessValue() : AccountDetails{};
    }

    std::shared_ptr<ScriptedLoginChannel> _facebook =
        New<ScriptedLoginChannel>(AuthenticationMethod::Facebook, "fb-ada", "fb-secret");
    std::shared_ptr<V2::Impl::AuthenticationFlow> _flow;
};

TEST_F(SignInFlowTest, AnonymousAtFirstThenRefreshedAtEachStartAttachedDetachedAndSignedOut)
{
    const AccountDetails created = Signed(Await(_flow->Login(false)));
    EXPECT_TRUE(created.IsAnonymous());
    EXPECT_EQ(_flow->Account(), created);

    MakeFlow();
    EXPECT_EQ(_flow->Account(), std::nullopt);
    const AccountDetails refreshed = Signed(Await(_flow->Login(false)));
    EXPECT_EQ(refreshed.Game->PlayerId, created.Game->PlayerId);
    EXPECT_NE(refreshed.Token->Token, created.Token->Token);

    const AccountDetails attached = Signed(Await(_flow->Attach(AuthenticationMethod::Facebook)));
    EXPECT_FALSE(attached.IsAnonymous());
    const AccountDetails detached = Signed(Await(_flow->Detach(AuthenticationMethod::Facebook)));
    EXPECT_TRUE(detached.Game->Logins.empty());

    ASSERT_TRUE(Await(_flow->Logout(false)).IsSuccessful());
    EXPECT_EQ(_flow->Account(), std::nullopt);
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(Await(_flow->RefreshLogin())).Error, IdentityError::LoginNotAvailable);
}

TEST_F(SignInFlowTest, AFrictionlessStartFindsTheAccountOfTheChannelsLogin)
{
    Signed(Await(_flow->Login(false)));
    const AccountDetails owner = Signed(Await(_flow->Attach(AuthenticationMethod::Facebook)));
    ASSERT_TRUE(Await(_flow->Logout(false)).IsSuccessful());
    _ssoTokens->Delete();

    const AccountDetails found = Signed(Await(_flow->Login(true)));

    EXPECT_EQ(found.Game->PlayerId, owner.Game->PlayerId);
    EXPECT_THAT(_track->Calls, testing::Contains(HasSubstr("frictionless_choice")));
}

TEST_F(SignInFlowTest, GuardsAnswerBeforeAnythingIsSent)
{
    AccountImpersonated support;
    support.Game.PlayerId = Pid(5);
    support.Token.Token = "support";
    Signed(Await(_flow->ImpersonateAccount(support)));
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(Await(_flow->AttachWith(std::nullopt))).Error,
              IdentityError::FailedDueToImpersonation);

    _flow->Dispose();
    const auto requests = _api.Received().Matching("vyis/").size();
    for (const auto& result : {Await(_flow->Login(false)), Await(_flow->CreateAnonymousAccount()),
                               Await(_flow->LoginWith(std::optional<SsoToken>(), true)),
                               Await(_flow->Attach(AuthenticationMethod::Facebook))}) {
        const IdentityErrorInfo error = AuthenticationFlowUtils::ErrorOf(result);
        EXPECT_EQ(error.Error, IdentityError::Preconditions);
    }
    EXPECT_EQ(_api.Received().Matching("vyis/").size(), requests);
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(Await(_flow->Logout(false))).Category, IdentityErrorCategory::Logout);
}

/// A player of the legacy account system, signed in there, whose account moves into the identity service.
class MigrationTest : public SignInFlowTest
{
protected:
    MigrationTest()
    {
        const auto legacy = _state.SignIn(Sandbox::AccountKind::Guest, "legacy-device-7");
        _legacyUid = legacy.Account.Uid;
        _legacySession = New<Services::ServiceSession>(std::nullopt, Vyid(_legacyUid), Core::Snid::Pellacor,
                                                       Services::Snuid(std::to_string(_legacyUid)), std::nullopt);
        _legacySession->SetToken(_state.IssueSession(_legacyUid).MakerToken, DateTime::MaxValue());
        _migration = New<V2::Impl::MigrationFlow>(AuthenticationFlowSettings::Builder(_callbacks).Build(), _identity,
                                                  _flow, _flow);
    }

    LoginCredentials LegacyLogin() const
    {
        return LoginCredentials{AuthenticationMethod::SNUID, std::to_string(_legacyUid), "legacy-secret", std::nullopt};
    }

    std::int64_t _legacyUid = 0;
    std::shared_ptr<Services::ServiceSession> _legacySession;
    std::shared_ptr<V2::Impl::MigrationFlow> _migration;
};

TEST_F(MigrationTest, AStoredLegacyAccountMovesInUnderItsSessionAndIsSignedIn)
{
    const AccountDetails migrated =
        Signed(Await(_migration->MigrateWithSession(LegacyLogin(), {}, false, _legacySession)));

    EXPECT_EQ(_flow->Account(), migrated);
    EXPECT_EQ(_accounts->GetLastUsedAccount(), migrated);
    EXPECT_EQ(Signed(Await(_migration->MigrateWithSession(LegacyLogin(), {}, false, _legacySession))).Game->PlayerId,
              migrated.Game->PlayerId);

    const auto rolledBack = Await(_migration->RollbackVYISToBrelin5(migrated.Token->Token, std::nullopt));
    ASSERT_TRUE(rolledBack.IsSuccessful()) << rolledBack.ErrorInfo()->Message();
    EXPECT_EQ(rolledBack.SuccessValue().Id, Vyid(_legacyUid));
}

TEST_F(MigrationTest, AMigrationRepeatedAfterAChallengeKeepsTheCallersSession)
{
    _api.Identity().RefuseNext(
        "migrate",
        {.Category = "vyis.auth.securityChallenge",
         .Detail = R"({"security_challenge_options":{"captcha":{"id":"m1","label":"https://captcha.sandbox/m1"}}})",
         .PassedBy = "captcha-token"});
    _callbacks->Choice = SecurityMethodChoice::Captcha;
    _callbacks->CaptchaToken = "captcha-token";

    const auto migrated = Await(_migration->MigrateWithSession(LegacyLogin(), {}, false, _legacySession));

    ASSERT_TRUE(migrated.IsSuccessful()) << migrated.ToString();
    const auto sent = _api.Received().Matching("vyis/v2/app/1/migrate");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[1].Status, 200) << "the repeat is signed by the legacy session";
}

TEST_F(MigrationTest, AMovedLegacyLoginBringsItsAccountBackOnAnotherDevice)
{
    const AccountDetails migrated =
        Signed(Await(_migration->MigrateWithSession(LegacyLogin(), {}, false, _legacySession)));
    ASSERT_TRUE(Await(_flow->Logout(false)).IsSuccessful());

    // A challenge on the way is answered, and the recovery goes again with the answer.
    _api.Identity().RefuseNext(
        "recoverAndMigrate",
        {.Category = "vyis.auth.securityChallenge",
         .Detail = R"({"security_challenge_options":{"captcha":{"id":"r1","label":"https://captcha.sandbox/r1"}}})",
         .PassedBy = "captcha-token"});
    _callbacks->Choice = SecurityMethodChoice::Captcha;
    _callbacks->CaptchaToken = "captcha-token";
    const AccountDetails recovered = Signed(Await(_migration->RecoverAndMigrateV2(LegacyLogin())));
    EXPECT_EQ(recovered.Game->PlayerId, migrated.Game->PlayerId);
    EXPECT_NE(recovered.Install->Identifier, migrated.Install->Identifier);
    EXPECT_EQ(_flow->Account(), recovered);
    EXPECT_EQ(_api.Received().Matching("vyis/v2/app/1/recoverAndMigrate").size(), 2U);

    struct Case
    {
        LoginCredentials Login;
        Sandbox::IdentityRefusal Refusal;
        IdentityError Error;
        const char* Message;
    };
    LoginCredentials wrongSecret = LegacyLogin();
    wrongSecret.Secret = "not-the-secret";
    const LoginCredentials unknown{AuthenticationMethod::SNUID, "404", "secret", std::nullopt};
    for (const Case& test : {
             Case{wrongSecret,
                  {},
                  IdentityError::ExternalTokenInvalid,
                  "RecoverAndMigrateToVYIS failed with: InvalidExtToken"},
             Case{unknown, {}, IdentityError::AccountNotFound, "RecoverAndMigrateToVYIS failed with: NotFound"},
             Case{LegacyLogin(),
                  {.Category = "vyis.account.extLoginAttachedToDifferentAccount",
                   .Detail = R"({"game_account_id":"80000000042"})"},
                  IdentityError::AttachConflict,
                  "RecoverAndMigrateToVYIS Attach conflict: ExtLoginAttachedToDifferentAccount"},
         }) {
        if (!test.Refusal.Category.empty())
            _api.Identity().RefuseNext("recoverAndMigrate", test.Refusal);
        const IdentityErrorInfo error =
            AuthenticationFlowUtils::ErrorOf(Await(_migration->RecoverAndMigrateV2(test.Login)));
        EXPECT_EQ(error.Error, test.Error) << test.Message;
        EXPECT_EQ(error.Category, IdentityErrorCategory::AccountMigration) << test.Message;
        EXPECT_EQ(error.Message, test.Message);
        EXPECT_EQ(error.Login, test.Login) << test.Message;
    }
    EXPECT_THAT(Everything(), Not(HasSubstr("legacy-secret")));
}

TEST_F(MigrationTest, MigrationFailuresAreTyped)
{
    const IdentityErrorInfo unsigned_ =
        AuthenticationFlowUtils::ErrorOf(Await(_migration->MigrateV2(LegacyLogin(), {}, false)));
    EXPECT_EQ(unsigned_.Category, IdentityErrorCategory::AccountMigration);
    EXPECT_EQ(unsigned_.ServiceError->Category, Services::IdentityServiceErrorCategory::AuthMalformed)
        << "without a session the legacy account cannot be named";

    _api.Identity().RefuseNext("migrate", {.Category = "vyis.account.extLoginAttachedToDifferentAccount",
                                           .Detail = R"({"game_account_id":"80000000099"})"});
    const IdentityErrorInfo conflict = AuthenticationFlowUtils::ErrorOf(
        Await(_migration->MigrateWithSession(LegacyLogin(), {}, false, _legacySession)));
    EXPECT_EQ(conflict.Error, IdentityError::AttachConflict);
    EXPECT_EQ(conflict.PlayerId, Pid(80000000099));
    EXPECT_EQ(conflict.Message, "MigrateToVYIS Attach conflict: ExtLoginAttachedToDifferentAccount");

    _web->State = SandboxWebClient::Network::Offline;
    const IdentityErrorInfo offline =
        AuthenticationFlowUtils::ErrorOf(Await(_migration->RollbackVYISToBrelin5(std::string("any"), std::nullopt)));
    EXPECT_EQ(offline.Message, "Rollback - no Internet connection.");
    EXPECT_TRUE(offline.IsRetryable);
    EXPECT_THAT(offline.ToString(), Not(HasSubstr("legacy-secret")));
}

/// The attribution tracker as the list of the registrations reported to it.
class RegistrationTracker final : public Metrics::UserAcquisition::StubUATracker
{
public:
    bool OnRegistration(const Core::Snid& snid) override
    {
        Registrations.push_back(snid);
        return true;
    }

    std::vector<Core::Snid> Registrations;
};

TEST_F(SignInFlowTest, TheAttributionBridgeReportsEachAttachedLoginAndDisposesTheFlowOnce)
{
    const auto tracker = New<RegistrationTracker>();
    const auto bridge = New<Metrics::UserAcquisition::AuthenticationFlowV2UserAcquisitionBridge>(_flow, tracker);
    const AccountDetails created = Signed(Await(bridge->Login(false)));
    EXPECT_EQ(bridge->Account(), created);

    _facebook->Failure = LoginChannelFailure::Unknown;
    EXPECT_FALSE(Await(bridge->Attach(AuthenticationMethod::Facebook)).IsSuccessful());
    EXPECT_TRUE(tracker->Registrations.empty()) << "a failed attach is no registration";
    _facebook->Failure = std::nullopt;
    const AccountDetails attached = Signed(Await(bridge->Attach(AuthenticationMethod::Facebook)));
    EXPECT_EQ(tracker->Registrations, std::vector{Core::Snid::Facebook});

    ASSERT_TRUE(attached.Sso);
    ASSERT_TRUE(Await(bridge->Logout(false)).IsSuccessful());
    Signed(Await(bridge->CreateAnonymousAccount()));
    EXPECT_FALSE(Await(bridge->AttachWith(attached.Sso)).IsSuccessful()) << "the token belongs to the first account";
    EXPECT_EQ(tracker->Registrations.size(), 1U);

    bridge->Dispose();
    EXPECT_TRUE(_flow->Context()->IsDisposed());
    bridge->Dispose();
}

} // namespace
