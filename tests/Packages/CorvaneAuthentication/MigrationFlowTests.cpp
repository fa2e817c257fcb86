/*
 * Runs one legacy guest account through MigrationFlow against the sandbox three times: with a
 * declined captcha, with an answered one, and with a conflict. The same session and credentials
 * serve each attempt, so the second shows that a declined challenge leaves them usable. Each
 * refusal is scripted on the identity service just before the attempt that is to meet it.
 */
#include "Packages/CorvaneAuthentication/MigrationFlow.h"

#include "Packages/CorvaneAuthentication/FirstVersionFlowFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;

namespace {

TEST_F(FirstVersionFlowTest, TheLegacyMigrationRepeatsAfterAChallengeUnderTheSameSession)
{
    const auto legacyAccount = _state.SignIn(Sandbox::AccountKind::Guest, "legacy-device-9");
    const std::int64_t uid = legacyAccount.Account.Uid;
    auto session = New<Services::ServiceSession>(std::nullopt, Vyid(uid), Core::Snid::Pellacor,
                                                 Services::Snuid(std::to_string(uid)), std::nullopt);
    // The token is one the sandbox issued for this uid, and the latest possible date keeps its
    // expiry out of the test.
    session->SetToken(_state.IssueSession(uid).MakerToken, DateTime::MaxValue());
    const auto migration =
        New<MigrationFlow>(AuthenticationFlowSettings::Builder(_legacy).Build(), _identity, _flow, _flow);
    const LoginCredentials login{AuthenticationMethod::SNUID, std::to_string(uid), "legacy-secret", std::nullopt};
    // `PassedBy` has to equal the `CaptchaToken` set for the second attempt.
    _api.Identity().RefuseNext(
        "migrate",
        {.Category = "vyis.auth.securityChallenge",
         .Detail = R"({"security_challenge_options":{"captcha":{"id":"m2","label":"https://captcha.sandbox/m2"}}})",
         .PassedBy = "legacy-captcha"});

    _legacy->CaptchaToken = std::nullopt;
    const auto declined = Await(migration->MigrateWithSession(login, {}, false, session));
    ASSERT_FALSE(declined.IsSuccessful());
    EXPECT_EQ(declined.ErrorInfo()->Error(), LoginEither::Right(LoginErrorInfo{LoginError::SecuringCanceledLogin, {}}));

    _legacy->CaptchaToken = "legacy-captcha";
    const auto migrated = Await(migration->MigrateWithSession(login, {}, false, session));
    ASSERT_TRUE(migrated.IsSuccessful()) << migrated.ErrorInfo()->Message();
    EXPECT_EQ(_flow->Account(), migrated.SuccessValue());
    EXPECT_EQ(_api.Received().Matching("vyis/v2/app/1/migrate").back().Status, 200);

    _api.Identity().RefuseNext("migrate", {.Category = "vyis.account.extLoginAttachedToDifferentAccount",
                                           .Detail = R"({"game_account_id":"80000000042"})"});
    // The id comes as text in the refusal's detail and is expected back as a number above the
    // 32-bit range. The conflict sits on the Left of LoginEither, while the cancelled challenge
    // above sits on the Right.
    const auto conflict = Await(migration->MigrateWithSession(login, {}, false, session));
    EXPECT_EQ(conflict.ErrorInfo()->Error(), LoginEither::Left(AttachConflict{login, Pid(80000000042)}));
}

} // namespace
