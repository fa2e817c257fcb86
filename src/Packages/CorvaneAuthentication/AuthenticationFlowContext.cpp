/*
 * Holds the signed-in account and keeps the account store, the token store, the service client and
 * the app in step with it. Saving and impersonating both pass through SetSessionInternal, and
 * ClearSession ends the session. All three report through one notification method, which can be
 * muted for a while. Authentication failures raised by the service client are posted to the main
 * loop and turned into token notifications for the app. Instances for a flow come from ForFlow,
 * which checks the services first.
 */
#include "Packages/CorvaneAuthentication/AuthenticationFlowContext.h"
#include "Packages/CorvaneServices/Identity/IdentityServiceBase.h"
#include "Packages/CorvaneServices/Messaging/MessagingServiceBase.h"

#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/LoginChannelTracked.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

namespace Corvane::Authentication {

using Services::EmailAttributionState;
using Services::PbrError;

// The mapper is built from the member _settings because the parameter has been moved from by then.
// Members initialise in declaration order, so _settings must stay declared before _callbackMapper.
// The launcher receives a reference to a context still under construction.
AuthenticationFlowContext::AuthenticationFlowContext(std::shared_ptr<const AuthenticationFlowSettings> settings,
                                                     std::shared_ptr<AccountStoreBase> accountStore,
                                                     std::shared_ptr<SingularSsoTokenStoreBase> ssoTokenStore,
                                                     std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                     std::shared_ptr<Services::IdentityServiceBase> identityService,
                                                     std::shared_ptr<Services::MessagingServiceBase> messagingService,
                                                     std::shared_ptr<Services::ServiceClientBase> serviceClient,
                                                     LoginChannels loginChannels, bool legacyAuthentication) :
    _settings(std::move(settings)), _accountStore(std::move(accountStore)), _ssoTokenStore(std::move(ssoTokenStore)),
    _tracking(std::move(tracking)), _identityService(std::move(identityService)),
    _messagingService(std::move(messagingService)), _serviceClient(std::move(serviceClient)),
    _callbackMapper(New<V2::Impl::AuthenticationFlowCallbackMapper>(_settings)),
    _commandLauncher(std::make_unique<CommandLauncher>(*this)), _legacyAuthentication(legacyAuthentication)
{
    for (const auto& channel : loginChannels)
        if (channel) {
            // One tracked wrapper goes into both the list and the lookup by method, so a login is
            // tracked whichever way the channel is found. Null channels are skipped.
            const auto tracked = New<LoginChannelTracked>(channel, _tracking);
            _loginChannels.push_back(tracked);
            _loginChannelsByMethod.emplace(channel->Method(), tracked);
        }
    // A legacy context does not listen for failures, so it sends no token notifications.
    if (!_legacyAuthentication && _serviceClient)
        _listeners.Add(_serviceClient->AuthenticationFailed(), this,
                       &AuthenticationFlowContext::OnAuthenticationFailed);
}

// Returns null when a service is missing, so callers must test the result. The checks all run
// before the verdict is read, and the channels are dereferenced only after it.
std::shared_ptr<AuthenticationFlowContext> AuthenticationFlowContext::ForFlow(
    std::shared_ptr<const AuthenticationFlowSettings> settings, std::shared_ptr<AccountStoreBase> accountStore,
    std::shared_ptr<SingularSsoTokenStoreBase> ssoTokenStore, std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
    std::shared_ptr<Services::IdentityServiceBase> identityService,
    std::shared_ptr<Services::MessagingServiceBase> messagingService,
    std::shared_ptr<Services::ServiceClientBase> serviceClient, std::shared_ptr<const LoginChannels> loginChannels,
    bool legacyAuthentication)
{
    Core::MultiPreconditions checks;
    checks.NotNull(settings, "settings");
    checks.NotNull(accountStore, "accountStore");
    checks.NotNull(ssoTokenStore, "ssoTokenStore");
    checks.NotNull(tracking, "tracking");
    checks.NotNull(identityService, "identityService");
    checks.NotNull(messagingService, "messagingService");
    checks.NotNull(serviceClient, "serviceClient");
    checks.NotNull(loginChannels, "loginChannels");
    if (!checks.IsSuccessful())
        return nullptr;
    return New<AuthenticationFlowContext>(std::move(settings), std::move(accountStore), std::move(ssoTokenStore),
                                          std::move(tracking), std::move(identityService), std::move(messagingService),
                                          std::move(serviceClient), *loginChannels, legacyAuthentication);
}

AuthenticationFlowContext::~AuthenticationFlowContext()
{
    Dispose();
}

void AuthenticationFlowContext::SaveAndSetSession(const AccountDetails& account)
{
    SetSessionInternal(account, false);
}

void AuthenticationFlowContext::ImpersonateSession(const AccountDetails& account)
{
    SetSessionInternal(account, true);
}

namespace {

// Gives no player for a missing account, a missing game account and a missing player id alike, so
// comparisons treat these three as equal.
std::optional<Pid> PlayerOf(const std::optional<AccountDetails>& account)
{
    return account && account->Game ? account->Game->PlayerId : std::nullopt;
}

} // namespace

// Installs the account for both kinds of session. An impersonated one goes only to the service
// client, so the stores keep what was saved before.
void AuthenticationFlowContext::SetSessionInternal(const AccountDetails& account, bool impersonate)
{
    // Copied before the member is overwritten, because the tracking and the notification below
    // compare against the old player.
    const std::optional<AccountDetails> previous = _account;
    _account = account;
    if (impersonate) {
        _impersonating = true;
        _serviceClient->SetSession(AuthenticationFlowUtils::ToUserSession(account));
    } else {
        _accountStore->Save(account);
        // A token is stored only together with its user, since RemoveAccountCredentials later
        // matches it by user id.
        if (account.User && account.Sso)
            _ssoTokenStore->Save(SsoTokenInfo{account.User, account.Sso});
        // An account without a user is anonymous. If player A was anonymous and the new account
        // plays as B, A's id is passed to tracking. An anonymous account without a player id is
        // passed as an empty string.
        if (previous && !previous->User && PlayerOf(previous) != PlayerOf(account))
            _tracking->AssociateAnonymousAccount(PlayerOf(previous) ? PlayerOf(previous)->ToString() : std::string());
        _serviceClient->SetSession(AuthenticationFlowUtils::ToUserSession(account));
    }
    // A session that keeps its player, such as one with a renewed token, is no change of game
    // account. Two missing ids do not leave here, but the notification method finds them equal and
    // stays silent.
    if (account.Game && account.Game->PlayerId && account.Game->PlayerId == PlayerOf(previous))
        return;
    SendGameAccountChangedNotification(account, previous);
}

// Ends the running session only and leaves both stores untouched. Without a previous account there
// is nothing to report.
void AuthenticationFlowContext::ClearSession()
{
    const std::optional<AccountDetails> previous = _account;
    _serviceClient->SetSession(nullptr);
    _impersonating = false;
    _account.reset();
    if (previous)
        SendGameAccountChangedNotification(std::nullopt, previous);
}

void AuthenticationFlowContext::SendGameAccountChangedNotification(const std::optional<AccountDetails>& newAccount,
                                                                   std::optional<AccountDetails> previousAccount)
{
    if (!_gameAccountNotification)
        return;
    // The account remembered at muting stands in when there is no previous one. Muted with A,
    // cleared, unmuted and then signed in as B, the app hears of one change from A to B; signed in
    // as A again, it hears nothing.
    if (!previousAccount)
        previousAccount = _accountBeforeNotificationSuppression;
    if (PlayerOf(newAccount) != PlayerOf(previousAccount))
        _callbackMapper->OnGameAccountChanged(newAccount, previousAccount);
    // The remembered account serves one report at most, so a later change is not compared with a
    // stale one.
    _accountBeforeNotificationSuppression.reset();
}

// Muting remembers the account of that moment. Unmuting sends nothing by itself; the next session
// change does the comparison.
void AuthenticationFlowContext::SetGameAccountNotificationStatus(bool status)
{
    if (!status)
        _accountBeforeNotificationSuppression = _account;
    _gameAccountNotification = status;
}

void AuthenticationFlowContext::RemoveAccountCredentials(const AccountDetails& account)
{
    // The current account cannot just be deleted from the stores while its session runs, so it
    // goes through the logout command, whose end is not awaited.
    if (_account && *_account == account) {
        _commandLauncher->Logout(false, false).Forget();
        return;
    }
    if (account.Install && account.Install->Identifier)
        _accountStore->Delete(*account.Install->Identifier);
    if (account.User) {
        const auto stored = _ssoTokenStore->Get();
        // The token store holds a single token, which may belong to another user; it is deleted
        // only when the user ids match.
        if (stored && stored->User && stored->User->Id == account.User->Id)
            _ssoTokenStore->Delete();
    }
}

CommandTask<Services::SecurityLoginCredentials>
AuthenticationFlowContext::ResolveSecurityChallenge(std::optional<Services::SecurityChallengeInfo> info,
                                                    std::optional<LoginCredentials> loginCredentials)
{
    return _commandLauncher->ResolveSecurityChallenge(std::move(info), std::move(loginCredentials));
}

Task<> AuthenticationFlowContext::SetEmailOptIn(OptInChoice optInDecision, Services::OptOutStatusInputType inputType)
{
    // Neither a "no" nor a missing choice is sent. For a "yes" the service's answer is discarded,
    // so callers cannot tell whether it was stored.
    if (optInDecision != OptInChoice::Yes)
        co_return;
    Services::CategoryOptouts optOuts;
    optOuts.Marketing = 0;
    // A "yes" is an opt-in: the messaging service writes it as no opt-out with the input type kept.
    static_cast<void>(co_await _messagingService->SetOptInStatusV2(true, inputType, std::nullopt, optOuts));
}

// If the service gives no answer, the consent prompt is shown rather than skipped.
Task<Services::ShowOptInConsentResult> AuthenticationFlowContext::GetConsentSettings(std::string emailAddress)
{
    Services::ShowOptInConsentResult fallback;
    fallback.ShowConsent = true;
    const auto answer =
        co_await _messagingService->ShouldShowConsentPrompt(std::move(emailAddress), std::nullopt, true);
    co_return answer.IsSuccessful() ? answer.SuccessValue() : fallback;
}

// The game account is judged before the email: a user without one gets GameAccountNotCreated
// whatever the email says, while a game account without a user gets UserAccountNotCreated.
EmailAttributionState AuthenticationFlowContext::GetEmailAttributionState() const
{
    if (!_account)
        return EmailAttributionState::GameAccountNotCreated;
    if (!_account->User)
        return _account->Game ? EmailAttributionState::UserAccountNotCreated
                              : EmailAttributionState::GameAccountNotCreated;
    if (!_account->Game)
        return EmailAttributionState::GameAccountNotCreated;
    const auto& email = _account->User->Email;
    if (!email)
        return EmailAttributionState::EmailNotAttached;
    // Both flags are tested together first, as either single test below would also match. An
    // attributed but unverified address falls through two tests and ends as AttributedNotVerified.
    if (email->Attributed && email->Verified)
        return EmailAttributionState::AttributedAndVerified;
    if (email->Verified)
        return EmailAttributionState::VerifiedNotAttributed;
    if (email->Attributed)
        return EmailAttributionState::AttributedNotVerified;
    return EmailAttributionState::NotVerifiedOrAttributed;
}

// True only when Steam is the sole context of the token; Steam together with another context gives
// false. The size test comes first so that begin() is never read on an empty set.
bool AuthenticationFlowContext::DoesTokenRequireUserLevelPromotion() const
{
    return _account && _account->Token && _account->Token->AuthenticationContexts.size() == 1 &&
           *_account->Token->AuthenticationContexts.begin() == AuthenticationMethod::Steam;
}

CommandTask<AccountDetails> AuthenticationFlowContext::PromoteToUserTokenIfNecessary()
{
    // Success here carries empty details, meaning that nothing had to be done. Callers must not
    // take them for the signed-in account.
    if (!DoesTokenRequireUserLevelPromotion())
        return CommandTask<AccountDetails>::FromResult(CommandResult<AccountDetails>::Success(AccountDetails{}));
    // The conditional yields a temporary optional, which the const reference keeps alive to the
    // end of the method.
    const auto& email = _account->User && _account->User->Email ? _account->User->Email->Id : std::nullopt;
    Core::MultiPreconditions checks;
    // A disposed context or an account without an address ends in a precondition error before any
    // command starts.
    checks.False(_isDisposed, "isDisposed");
    checks.NotNullOrEmpty(email, "Email");
    if (!checks.IsSuccessful())
        return CommandTask<AccountDetails>::FromResult(CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::Preconditions, IdentityErrorCategory::Login)));
    return _commandLauncher->CreateOrRecoverAccountWithEmail(
        LoginCredentials{AuthenticationMethod::CorvaneEmailUnverified, email, std::nullopt, std::nullopt}, false);
}

void AuthenticationFlowContext::OnAuthenticationFailed(const Services::AuthenticationFailedEventArgs& args)
{
    // The client may raise this on any thread; the session rules live on the main thread.
    const std::weak_ptr<AuthenticationFlowContext> weak =
        std::dynamic_pointer_cast<AuthenticationFlowContext>(shared_from_this());
    // The weak pointer keeps a waiting post from prolonging the context's life. Disposal is tested
    // when the post runs, because it may happen after the failure was raised.
    MainLoop::Post([weak, error = args.PbrError, message = args.ErrorMessage] {
        if (const auto self = weak.lock(); self && !self->_isDisposed)
            self->HandleAuthenticationFailed(error, message).Forget();
    });
}

Task<> AuthenticationFlowContext::HandleAuthenticationFailed(PbrError error, std::string message)
{
    Runtime::Console::Log("The maker's service refused the signed-in session: " + EnumName(error));
    // Expiry and invalidity go to separate notifications. A general AuthException counts as an
    // invalid token only if its message equals VyisAccountNotFound, ignoring case; other errors
    // are just logged.
    switch (error) {
    case PbrError::AuthExpired: co_await _callbackMapper->OnVyisTokenExpired(_account); break;
    case PbrError::AuthInvalidated:
    case PbrError::NetworkTokenInvalid: co_await _callbackMapper->OnVyisTokenInvalid(_account); break;
    case PbrError::AuthException:
        if (Runtime::EqualsIgnoreCase(message, VyisAccountNotFound))
            co_await _callbackMapper->OnVyisTokenInvalid(_account);
        break;
    default: break;
    }
}

// May be called repeatedly, as the destructor calls it again after an explicit disposal. Clearing
// the listeners stops new failures, and the flag stops those already posted.
void AuthenticationFlowContext::Dispose()
{
    if (_isDisposed)
        return;
    _listeners.Clear();
    _isDisposed = true;
}

} // namespace Corvane::Authentication
