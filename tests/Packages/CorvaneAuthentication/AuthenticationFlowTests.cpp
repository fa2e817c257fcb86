/*
 * Drives the first-version authentication flow against a sandbox identity service and checks which
 * account or error it answers. Sign-in, attach, logout and email change run through the fixture's
 * _flow, while the test plays the player and answers the prompts that arrive in _legacy->LoginFlow
 * and _legacy->CodeFlow. Codes are read back from the sandbox, so an address must be submitted
 * before its code can be fetched. The steps of a test share one signed-in state, so their order
 * matters.
 */
#include "Packages/CorvaneAuthentication/AuthenticationFlow.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowCallbacksNoOp.h"
#include "Packages/CorvaneAuthentication/FirstVersionFlowFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::HasSubstr;

namespace {

TEST_F(FirstVersionFlowTest, SignsInAttachesAndSignsOutInTheFirstVersionsErrors)
{
    // Asked before an account has been made, so there is no login to resume; the same call
    // succeeds once Login has run.
    EXPECT_EQ(Await(_flow->LoginExisting()).ErrorValue().Error, LoginError::NoLoginAvailable);
    const AccountDetails created = Value(Await(_flow->Login(false)));
    EXPECT_TRUE(created.IsAnonymous());
    const AccountDetails refreshed = Value(Await(_flow->LoginExisting()));
    EXPECT_EQ(refreshed.Game->PlayerId, created.Game->PlayerId);
    const AccountDetails attached = Value(Await(_flow->Attach(AuthenticationMethod::Facebook)));
    EXPECT_FALSE(attached.IsAnonymous());
    // The token belongs to the first player and is kept past the logout, so that a second player
    // can try to attach it below.
    const SsoToken owners = *attached.Sso;

    ASSERT_TRUE(Await(_flow->Logout()).IsSuccessful());
    EXPECT_EQ(Await(_flow->Logout()).ErrorValue(), LogoutError::NotLoggedIn);

    Value(Await(_flow->LoginNew(false)));
    const auto conflict = Await(_flow->Attach(owners));
    ASSERT_FALSE(conflict.IsSuccessful());
    // The left side names the credentials that clashed and the player who already holds them. They
    // come back as CorvaneSso, although the account was attached through Facebook, because the
    // token itself was submitted.
    EXPECT_EQ(conflict.ErrorInfo()->Error(),
              LoginEither::Left(AttachConflict{
                  LoginCredentials{AuthenticationMethod::CorvaneSso, std::nullopt, owners.Token, std::nullopt},
                  attached.Game->PlayerId}));
}

TEST_F(FirstVersionFlowTest, AnOfflineRecoveryAndADisposedFlowAnswerTheirErrors)
{
    _web->State = SandboxWebClient::Network::Offline;
    const auto offline = Await(_flow->RecoverWithCredentials(InstallCredentials{5, "s"}));
    EXPECT_EQ(offline.ErrorValue().Error, LoginError::NoConnection);

    _flow->Dispose();
    EXPECT_EQ(Await(_flow->Login(std::optional<AccountDetails>())).ErrorValue().Error, LoginError::Preconditions);
    EXPECT_EQ(Await(_flow->Logout()).ErrorValue(), LogoutError::Preconditions);
}

TEST_F(FirstVersionFlowTest, AnAddressSignsInByItsCodeAndMovesToAnotherThroughTheFirstVersionsPrompts)
{
    _api.Identity().RequireEmailVerification(true);
    auto login = _flow->Login(AuthenticationMethod::CorvaneEmailUnverified, true);
    ASSERT_TRUE(RunUntil([&] { return _legacy->LoginFlow != nullptr; }));
    // The submit's task is dropped, not awaited: it stays pending until the code prompt it leads
    // to has been answered.
    static_cast<void>(_legacy->LoginFlow->SubmitIdentifier(std::string("ada@example.org")));
    ASSERT_TRUE(RunUntil([&] { return _legacy->CodeFlow != nullptr; }));
    EXPECT_EQ(_legacy->CodeFlow->AuthMethod(), AuthenticationMethod::EmailToken);
    EXPECT_EQ(Await(_legacy->CodeFlow->SubmitCode(std::string("000000"))).ErrorValue(), AuthSecretError::Invalid);
    const std::string code = _api.Identity().LastEmailCode("ada@example.org").value_or("");
    ASSERT_TRUE(Await(_legacy->CodeFlow->SubmitCode(code)).IsSuccessful());
    const AccountDetails signedIn = Value(Await(login));
    ASSERT_TRUE(signedIn.User && signedIn.User->Email);
    EXPECT_EQ(signedIn.User->Email->Id, "ada@example.org");

    // Cleared so that the wait below ends on the new prompt and not on the one already used.
    _legacy->CodeFlow = nullptr;
    auto update = _flow->UpdateEmail();
    ASSERT_EQ(_legacy->EmailChanges.size(), 1U);
    static_cast<void>(_legacy->LoginFlow->SubmitIdentifier(std::string("dan@example.org")));
    ASSERT_TRUE(RunUntil([&] { return _legacy->CodeFlow != nullptr; }));
    EXPECT_EQ(_legacy->CodeFlow->Context(), Services::AuthContext::ChangeEmail);
    EXPECT_EQ(_legacy->CodeFlow->AuthMethod(), AuthenticationMethod::CorvaneEmailUnverified);
    ASSERT_TRUE(Await(_legacy->CodeFlow->SubmitCode(_api.Identity().LastEmailCode("dan@example.org").value_or("")))
                    .IsSuccessful());
    const AccountDetails moved = Value(Await(update));
    ASSERT_TRUE(moved.User && moved.User->Email);
    EXPECT_EQ(moved.User->Email->Id, "dan@example.org");
    EXPECT_EQ(_flow->Account(), moved);
    const std::string everything = Everything();
    EXPECT_THAT(everything, testing::Not(HasSubstr(code)));
    EXPECT_THAT(everything, testing::Not(HasSubstr(*moved.Token->Token)));
}

TEST_F(FirstVersionFlowTest, TheNoOperationCallbacksEndAnEmailUpdateAtOnce)
{
    // A separate flow over the fixture's services, with callbacks that do nothing. The update has
    // to end by itself, as nobody will answer a prompt.
    const auto flow = New<AuthenticationFlow>(
        AuthenticationFlowSettings::Builder(New<AuthenticationFlowCallbacksNoOp>()).Build(), _accounts, _ssoTokens,
        _tracking, _identity, _messaging, _client, std::make_shared<LoginChannels>());
    const auto update = Await(flow->UpdateEmail());
    ASSERT_FALSE(update.IsSuccessful());
    EXPECT_EQ(update.ErrorInfo()->Error(), LoginEither::Right(LoginErrorInfo{LoginError::SecuringCanceledLogin, {}}));
    flow->Dispose();
}

} // namespace
