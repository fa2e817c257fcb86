/*
 * Drives the sandbox launcher through attaching, detaching, logging in and recovering accounts,
 * with a scripted Facebook channel standing in for the social network. Each test first builds an
 * account, usually through CreateWithFacebook(), then checks the returned AccountDetails or typed
 * error against what the account store, the shared token store and the recorded callbacks hold.
 * The conflict tests add a second, anonymous account, so that attaching the same login collides
 * with its first owner. What then happens is steered by _callbacks->Recovery, which has to be set
 * before the call that meets the conflict.
 */
#include "SandboxIdentityFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::HasSubstr;
using testing::Not;

namespace {

using Network = SandboxWebClient::Network;

/// A device with a social-network channel, signed in anonymously first.
class AttachAndRecoveryTest : public SandboxIdentityFixture
{
protected:
    // The channel goes into _channels before Restart(), so that whatever Restart() builds can
    // already see it. The initialiser of _facebook has run by the time this body starts, although
    // the member is declared further down.
    AttachAndRecoveryTest()
    {
        _channels = {_facebook};
        Restart();
    }

    // A failed result is recorded as a non-fatal failure and turned into an empty AccountDetails,
    // so the test runs on. A caller that dereferences Game, Install or Token from the return value
    // relies on the call having succeeded.
    AccountDetails Signed(const CommandResult<AccountDetails>& result)
    {
        EXPECT_TRUE(result.PeekSuccessful()) << result.ToString();
        return result.PeekSuccessful() ? result.SuccessValue() : AccountDetails{};
    }

    // Takes two steps, because a login is attached to an account that is already signed in: the
    // anonymous account comes first, then the Facebook login is added to it. The account returned
    // is the one after the attach and stays the current one.
    AccountDetails CreateWithFacebook()
    {
        Signed(Await(Launcher().CreateNewAccount(std::nullopt, std::nullopt)));
        return Signed(
            Await(Launcher().AttachAndHandleConflict(AuthenticationMethod::Facebook, Services::AuthContext::Create)));
    }

    // The qualified call matters: inside this class the plain name ErrorOf finds this member first
    // and would recurse without end.
    IdentityErrorInfo ErrorOf(const CommandStatus& result)
    {
        EXPECT_FALSE(result.PeekSuccessful());
        return AuthenticationFlowUtils::ErrorOf(result);
    }

    // Kept as a member as well as in _channels, so a test can script Failure or read Logouts on
    // the very object the launcher was given. The identifier "fb-ada" is the one the conflict test
    // expects back in the error.
    std::shared_ptr<ScriptedLoginChannel> _facebook =
        New<ScriptedLoginChannel>(AuthenticationMethod::Facebook, "fb-ada", "fb-secret");
};

TEST_F(AttachAndRecoveryTest, AttachingALoginMakesTheAccountAUserAccountAndDetachingTakesItOff)
{
    const AccountDetails attached = CreateWithFacebook();

    EXPECT_FALSE(attached.IsAnonymous());
    ASSERT_TRUE(attached.User && attached.Sso);
    EXPECT_EQ(attached.Game->Logins.size(), 1U);
    EXPECT_TRUE(attached.Token->AuthenticationContexts.contains(AuthenticationMethod::Facebook));
    // The attach has to reach three places alike: the returned value, the last used account in the
    // store and the shared token store.
    EXPECT_EQ(_accounts->GetLastUsedAccount(), attached);
    EXPECT_EQ(_ssoTokens->Get()->Sso, attached.Sso);

    // Detaching empties the list of logins but leaves the install credentials as they were, so
    // this device still holds its own way into the account.
    const AccountDetails detached = Signed(Await(Launcher().Detach(AuthenticationMethod::Facebook)));
    EXPECT_TRUE(detached.Game->Logins.empty());
    EXPECT_EQ(detached.Install, attached.Install);
    // With the login already gone, a second detach is an error and not a silent success. Only the
    // start of its message is checked, and value_or("") lets a missing message fail the match
    // instead of being dereferenced.
    const IdentityErrorInfo again = ErrorOf(Await(Launcher().Detach(AuthenticationMethod::Facebook)));
    EXPECT_EQ(again.Category, IdentityErrorCategory::Detach);
    EXPECT_THAT(again.Message.value_or(""), HasSubstr("Detach Facebook failed. Message: "));
}

TEST_F(AttachAndRecoveryTest, AnAccountIsRecoveredOnANewDeviceThroughItsLoginOrItsSharedToken)
{
    const AccountDetails original = CreateWithFacebook();
    ASSERT_TRUE(Await(Launcher().Logout(false, false)).IsSuccessful());

    // The player id must be the old one while the install identifier must be new: the login leads
    // back to the same game account, but this sign-in gets install credentials of its own. One
    // stored account afterwards shows that the record from before the logout was not kept beside
    // it.
    const AccountDetails recovered = Signed(Await(Launcher().Login(AuthenticationMethod::Facebook, true)));
    EXPECT_EQ(recovered.Game->PlayerId, original.Game->PlayerId);
    EXPECT_NE(recovered.Install->Identifier, original.Install->Identifier);
    EXPECT_EQ(_accounts->GetAccounts().size(), 1U);

    // The shared token is read before the logout and saved again after it, so the next login finds
    // it whatever the logout does to the store. That login passes false for creation, so it can
    // only succeed by finding the existing account.
    const auto sharedToken = _ssoTokens->Get();
    ASSERT_TRUE(sharedToken);
    ASSERT_TRUE(Await(Launcher().Logout(false, false)).IsSuccessful());
    _ssoTokens->Save(*sharedToken);
    const AccountDetails viaToken = Signed(Await(Launcher().Login(AuthenticationMethod::CorvaneSso, false)));
    EXPECT_EQ(viaToken.Game->PlayerId, original.Game->PlayerId);
}

TEST_F(AttachAndRecoveryTest, ALoginWithoutAnAccountIsCreatedOnlyWhenAsked)
{
    // The second argument decides what happens when the login belongs to nobody: false gives
    // AccountNotFound under the AccountRecovery category, while the same call with true, further
    // down, creates an account that has the login.
    const IdentityErrorInfo refused = ErrorOf(Await(Launcher().Login(AuthenticationMethod::Facebook, false)));
    EXPECT_EQ(refused.Error, IdentityError::AccountNotFound);
    EXPECT_EQ(refused.Category, IdentityErrorCategory::AccountRecovery);
    EXPECT_EQ(refused.Message, "Error while attempting to recover the account: NotFound");

    const AccountDetails created = Signed(Await(Launcher().Login(AuthenticationMethod::Facebook, true)));
    EXPECT_FALSE(created.IsAnonymous());

    // With no shared token stored, the shared sign-in has nothing to present. That is
    // LoginNotAvailable, kept apart from AccountNotFound, which means a login was presented and no
    // account matched it.
    _ssoTokens->Delete();
    ASSERT_TRUE(Await(Launcher().Logout(false, false)).IsSuccessful());
    EXPECT_EQ(ErrorOf(Await(Launcher().Login(AuthenticationMethod::CorvaneSso, false))).Error,
              IdentityError::LoginNotAvailable);
}

TEST_F(AttachAndRecoveryTest, ChannelFailuresAndMissingChannelsAreTyped)
{
    Signed(Await(Launcher().CreateNewAccount(std::nullopt, std::nullopt)));
    // One row pairs what the channel reports with the error and the exact message the launcher
    // must make of it.
    struct Case
    {
        LoginChannelFailure Failure;
        IdentityError Error;
        const char* Message;
    };
    for (const Case& test :
         {Case{LoginChannelFailure::Canceled, IdentityError::Canceled, "login Facebook canceled login"},
          Case{LoginChannelFailure::NotSupported, IdentityError::ChannelNotConfigured, "login Facebook not supported"},
          Case{LoginChannelFailure::ResponseParsing, IdentityError::ChannelLoginFailed,
               "login Facebook failed to login. the channel said no"}}) {
        // The failure is scripted on the shared channel object, and the anonymous account stays
        // signed in between rows, so each attach starts from the same account.
        _facebook->Failure = test.Failure;
        const IdentityErrorInfo error =
            ErrorOf(Await(Launcher().Attach(AuthenticationMethod::Facebook, Services::AuthContext::Create)));
        EXPECT_EQ(error.Error, test.Error);
        EXPECT_EQ(error.Category, IdentityErrorCategory::Attach);
        EXPECT_EQ(error.Message, test.Message);
    }
    // Line is not among _channels, so this error comes from looking the channel up. It is the same
    // error a listed channel gives when it answers NotSupported.
    EXPECT_EQ(ErrorOf(Await(Launcher().Attach(AuthenticationMethod::Line, Services::AuthContext::Create))).Error,
              IdentityError::ChannelNotConfigured);
    // Support access is set up from just a player id and a token. Failure still holds
    // ResponseParsing from the last row, yet the attach must report the impersonation and not a
    // channel failure.
    AccountImpersonated support;
    support.Game.PlayerId = Pid(5);
    support.Token.Token = "support";
    Signed(Await(Launcher().Impersonate(support)));
    EXPECT_EQ(ErrorOf(Await(Launcher().Attach(AuthenticationMethod::Facebook, Services::AuthContext::Create))).Error,
              IdentityError::FailedDueToImpersonation);
}

/// Device A owns the social login; the player then starts anew and tries to attach that login again.
class AttachConflictTest : public AttachAndRecoveryTest
{
protected:
    // The order builds the conflict: the owner gets the login, is signed out and loses its shared
    // token, and only then is the second account created. Otherwise a token of the owner could
    // still be on the device. Signed() uses EXPECT, which is allowed in a constructor, whereas the
    // ASSERT macros return from the function and are not.
    AttachConflictTest()
    {
        _owner = CreateWithFacebook();
        static_cast<void>(Await(Launcher().Logout(false, false)));
        _ssoTokens->Delete();
        _second = Signed(Await(Launcher().CreateNewAccount(std::nullopt, std::nullopt)));
    }

    // Meets the conflict with whatever answer _callbacks->Recovery holds at that moment.
    CommandResult<AccountDetails> AttachAgain()
    {
        return Await(Launcher().AttachAndHandleConflict(AuthenticationMethod::Facebook, Services::AuthContext::Create));
    }

    AccountDetails _owner;
    AccountDetails _second;
};

// Recovery is left at its default here, and the conflict comes back to the caller as an error. The
// session must still be the second account, since reporting a conflict changes nothing.
TEST_F(AttachConflictTest, AConflictPassedThroughNamesTheOwningAccount)
{
    const IdentityErrorInfo error = ErrorOf(AttachAgain());

    EXPECT_EQ(error.Error, IdentityError::AttachConflict);
    EXPECT_EQ(error.Category, IdentityErrorCategory::Attach);
    EXPECT_EQ(error.PlayerId, _owner.Game->PlayerId);
    // Stops the test if no login came with the error, because the lines below dereference it.
    ASSERT_TRUE(error.Login);
    EXPECT_EQ(error.Login->Identifier, "fb-ada");
    EXPECT_EQ(error.Message, "Attach failed due to conflicting game state with ExtLoginAttachedToDifferentAccount");
    EXPECT_EQ(_callbacks->Conflicts.at(0).PlayerId, _owner.Game->PlayerId);
    EXPECT_EQ(_context->Account(), _second);
    const auto either = AuthenticationFlowUtils::ToLoginEitherError(error);
    EXPECT_EQ(either, LoginEither::Left(AttachConflict{*error.Login, _owner.Game->PlayerId}));
}

TEST_F(AttachConflictTest, RecoveringSwitchesToTheOwningAccountSilently)
{
    _callbacks->Recovery = RecoveryChoice::Recover;
    // The setup has already raised changes of its own, so the count is taken here and only the
    // difference is checked. Exactly one more entry means the steps within the switch, such as
    // leaving the second account, are not announced separately.
    const auto changes = _callbacks->Changes.size();

    const AccountDetails switched = Signed(AttachAgain());

    EXPECT_EQ(switched.Game->PlayerId, _owner.Game->PlayerId);
    EXPECT_EQ(_context->Account()->Game->PlayerId, _owner.Game->PlayerId);
    ASSERT_EQ(_callbacks->Changes.size(), changes + 1);
    EXPECT_EQ(_callbacks->Changes.back().second, _second) << "the switch is reported against the account before";
}

TEST_F(AttachConflictTest, CancellingSignsTheConflictingLoginOut)
{
    _callbacks->Recovery = RecoveryChoice::Cancel;
    // A baseline, because the logout in the setup may already have reached the channel. Cancelling
    // must add exactly one logout, so that the refused social login does not stay signed in, while
    // the game session remains the second account.
    const int logouts = _facebook->Logouts;
    const IdentityErrorInfo error = ErrorOf(AttachAgain());
    EXPECT_EQ(error.Error, IdentityError::Canceled);
    EXPECT_EQ(error.Category, IdentityErrorCategory::Attach);
    EXPECT_EQ(error.Message, "Account Recovery canceled by user.");
    EXPECT_EQ(_facebook->Logouts, logouts + 1);
    EXPECT_EQ(_context->Account(), _second);
}

TEST_F(AttachConflictTest, AnAnonymousAccountIsKeptWhenTheSwitchAndItsRestoreLoseTheConnection)
{
    _callbacks->Recovery = RecoveryChoice::Recover;
    // The hook cuts the connection just before the recovery answer is given. The conflict itself
    // is thus still found online, while both the switch and the attempt to return to the second
    // account run offline.
    _callbacks->BeforeRecoveryAnswer = [this] { _web->State = Network::Offline; };

    const IdentityErrorInfo error = ErrorOf(AttachAgain());

    EXPECT_EQ(error.Error, IdentityError::ConnectionFailed);
    EXPECT_TRUE(error.IsRetryable);
    // No session is left, as neither account could be signed in. The stored record therefore has
    // to survive, and once the network is up it must lead back to the same player.
    EXPECT_EQ(_context->Account(), std::nullopt);
    // The anonymous account's install credentials are its only key: they are still on the device.
    const auto stored = _accounts->GetAccounts();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].Install, _second.Install);

    _web->State = Network::Up;
    const AccountDetails back = Signed(Await(Launcher().LoginAccount(stored[0], std::nullopt)));
    EXPECT_EQ(back.Game->PlayerId, _second.Game->PlayerId);
}

TEST_F(AttachAndRecoveryTest, TheAccountIsReadAgainFromTheService)
{
    const AccountDetails attached = CreateWithFacebook();
    // The install identifier is a number in the account but text in LoginCredentials, hence the
    // conversion.
    const LoginCredentials install{AuthenticationMethod::InstallCredentials,
                                   std::to_string(*attached.Install->Identifier), attached.Install->Secret,
                                   std::nullopt};
    // These Facebook credentials do belong to the account, yet they are refused with
    // Preconditions: it is the kind of login that counts here, not whether it is correct.
    const IdentityErrorInfo wrongKind = ErrorOf(Await(Launcher().FetchAccountDetails(
        LoginCredentials{AuthenticationMethod::Facebook, "fb-ada", "fb-secret", std::nullopt})));
    EXPECT_EQ(wrongKind.Error, IdentityError::Preconditions);
    const AccountDetails fetched = Signed(Await(Launcher().FetchAccountDetails(install)));
    EXPECT_EQ(fetched.Game, attached.Game);
    EXPECT_EQ(fetched.Token, attached.Token) << "nothing changed, so nothing was written";

    // Only the secret differs from the credentials that worked above. The service then knows no
    // such account, and the rejected secret must not show up in the error text.
    LoginCredentials forged = install;
    forged.Secret = "forged";
    const IdentityErrorInfo unknown = ErrorOf(Await(Launcher().FetchAccountDetails(forged)));
    EXPECT_EQ(unknown.Category, IdentityErrorCategory::Info);
    EXPECT_EQ(unknown.Error, IdentityError::AccountNotFound);
    EXPECT_THAT(unknown.ToString(), Not(HasSubstr("forged")));
}

TEST_F(AttachAndRecoveryTest, SwitchingToTheOwnerOfAnAddressProvesTheAddressByItsCode)
{
    const LoginCredentials address{AuthenticationMethod::CorvaneEmailUnverified, std::string("ada@example.org"),
                                   std::nullopt, std::nullopt};
    const AccountDetails owner = Signed(Await(Launcher().CreateNewAccount(address, std::nullopt)));
    static_cast<void>(Await(Launcher().Logout(false, false)));
    const AccountDetails second = Signed(Await(Launcher().CreateNewAccount(std::nullopt, std::nullopt)));
    // Verification is switched on only after this call, so the conflict is reached without any
    // code and the code prompt belongs to the switch alone.
    const IdentityErrorInfo conflict = ErrorOf(Await(Launcher().AttachByCredentials(address, std::nullopt)));
    ASSERT_EQ(conflict.Error, IdentityError::AttachConflict);

    _api.Identity().RequireEmailVerification(true);
    _callbacks->Recovery = RecoveryChoice::Recover;
    // Not awaited yet: the switch waits for a code that this test itself submits below, so
    // awaiting it here would never end. RunUntil keeps the loop turning until the code flow has
    // been handed to the callbacks.
    auto switching = Launcher().HandleAttachConflict(conflict, AuthenticationMethod::CorvaneEmailUnverified);
    ASSERT_TRUE(RunUntil([&] { return _callbacks->CodeFlow != nullptr; })) << "the address is proved first";
    EXPECT_EQ(_callbacks->CodeFlow->Identifier(), "ada@example.org");
    const std::string code = _api.Identity().LastEmailCode("ada@example.org").value_or("");
    ASSERT_TRUE(Await(_callbacks->CodeFlow->SubmitCode(code)).IsSuccessful());
    const AccountDetails switched = Signed(Await(switching));
    EXPECT_EQ(switched.Game->PlayerId, owner.Game->PlayerId);
    EXPECT_NE(switched.Game->PlayerId, second.Game->PlayerId);
    // Collected after the switch, when both the code and the new token have been used, so a leak
    // at any step up to here would be in the text.
    const std::string everything = Everything();
    EXPECT_THAT(everything, Not(HasSubstr(code)));
    EXPECT_THAT(everything, Not(HasSubstr(*switched.Token->Token)));
}

} // namespace
