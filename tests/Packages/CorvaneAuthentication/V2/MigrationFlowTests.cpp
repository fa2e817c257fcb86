#include "Packages/CorvaneAuthentication/V2/MigrationFlow.h"

#include "Packages/CorvaneAuthentication/V2/SignInFlowFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::HasSubstr;
using testing::Not;

namespace {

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

} // namespace
