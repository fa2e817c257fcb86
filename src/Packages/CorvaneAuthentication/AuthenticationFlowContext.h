#pragma once

#include "Packages/CorvaneAuthentication/AccountStoreBase.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowCallbackMapper.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/LoginChannelBase.h"
#include "Packages/CorvaneAuthentication/SingularSsoTokenStoreBase.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Identity/IdentityService.h"
#include "Packages/CorvaneServices/Identity/IdentityServiceBase.h"
#include "Packages/CorvaneServices/Messaging/MessagingService.h"
#include "Packages/CorvaneServices/Messaging/MessagingServiceBase.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <map>
#include <memory>

namespace Corvane::Authentication {

class CommandLauncher;

/// The state that one sign-in flow shares with every command it launches: its services and stores, the current
/// account and the rules of the session: what is stored when an account signs in, when the service client's session
/// changes and when the app hears that the game account changed. A context of the second version follows the
/// service client's authentication failures and passes expired and invalid tokens to the callbacks.
class AuthenticationFlowContext : public IDisposable
{
public:
    static constexpr std::string_view VyisAccountNotFound = "vyis.account.accountNotFound";

    AuthenticationFlowContext(std::shared_ptr<const AuthenticationFlowSettings> settings,
                              std::shared_ptr<AccountStoreBase> accountStore,
                              std::shared_ptr<SingularSsoTokenStoreBase> ssoTokenStore,
                              std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                              std::shared_ptr<Services::IdentityServiceBase> identityService,
                              std::shared_ptr<Services::MessagingServiceBase> messagingService,
                              std::shared_ptr<Services::ServiceClientBase> serviceClient, LoginChannels loginChannels,
                              bool legacyAuthentication);
    ~AuthenticationFlowContext() override;

    /// The context of a flow, or none (the failures logged) when one of the flow's collaborators is missing.
    static std::shared_ptr<AuthenticationFlowContext>
    ForFlow(std::shared_ptr<const AuthenticationFlowSettings> settings, std::shared_ptr<AccountStoreBase> accountStore,
            std::shared_ptr<SingularSsoTokenStoreBase> ssoTokenStore,
            std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
            std::shared_ptr<Services::IdentityServiceBase> identityService,
            std::shared_ptr<Services::MessagingServiceBase> messagingService,
            std::shared_ptr<Services::ServiceClientBase> serviceClient,
            std::shared_ptr<const LoginChannels> loginChannels, bool legacyAuthentication);

    const std::shared_ptr<const AuthenticationFlowSettings>& Settings() const { return _settings; }
    const std::shared_ptr<AccountStoreBase>& AccountStore() const { return _accountStore; }
    const std::shared_ptr<SingularSsoTokenStoreBase>& SsoTokenStore() const { return _ssoTokenStore; }
    const std::shared_ptr<AuthenticationFlowTrackingBase>& Tracking() const { return _tracking; }
    const std::shared_ptr<Services::IdentityServiceBase>& IdentityService() const { return _identityService; }
    const std::shared_ptr<Services::MessagingServiceBase>& MessagingService() const { return _messagingService; }
    const std::shared_ptr<Services::ServiceClientBase>& ServiceClient() const { return _serviceClient; }
    const LoginChannels& Channels() const { return _loginChannels; }
    const std::map<AuthenticationMethod, std::shared_ptr<LoginChannelBase>>& LoginChannelsByAuthMethod() const
    {
        return _loginChannelsByMethod;
    }
    const std::shared_ptr<V2::Impl::AuthenticationFlowCallbackMapper>& CallbackMapper() const
    {
        return _callbackMapper;
    }
    CommandLauncher& Launcher() const { return *_commandLauncher; }
    bool IsDisposed() const { return _isDisposed; }
    bool Impersonating() const { return _impersonating; }
    const std::optional<AccountDetails>& Account() const { return _account; }
    bool IsLegacy() const { return _legacyAuthentication; }

    void SaveAndSetSession(const AccountDetails& account);
    void ImpersonateSession(const AccountDetails& account);
    void ClearSession();
    void RemoveAccountCredentials(const AccountDetails& account);
    void SetGameAccountNotificationStatus(bool status);
    CommandTask<Services::SecurityLoginCredentials>
    ResolveSecurityChallenge(std::optional<Services::SecurityChallengeInfo> info,
                             std::optional<LoginCredentials> loginCredentials);
    /// Answers none: this platform has no limited login.
    std::optional<LoginCredentials> GetFacebookLimitedLoginCredentials(const LoginCredentials&,
                                                                       const std::shared_ptr<LoginChannelBase>&) const
    {
        return std::nullopt;
    }

    /// Stores the player's marketing choice; only a "yes" is sent.
    Task<> SetEmailOptIn(OptInChoice optInDecision, Services::OptOutStatusInputType inputType);
    Task<Services::ShowOptInConsentResult> GetConsentSettings(std::string emailAddress);
    Services::EmailAttributionState GetEmailAttributionState() const;
    bool DoesTokenRequireUserLevelPromotion() const;
    /// A token issued for a platform login alone is promoted through the account's e-mail address; any other
    /// answers an empty record at once.
    CommandTask<AccountDetails> PromoteToUserTokenIfNecessary();

    void Dispose() override;

private:
    void SetSessionInternal(const AccountDetails& account, bool impersonate);
    void SendGameAccountChangedNotification(const std::optional<AccountDetails>& newAccount,
                                            std::optional<AccountDetails> previousAccount);
    void OnAuthenticationFailed(const Services::AuthenticationFailedEventArgs& args);
    Task<> HandleAuthenticationFailed(Services::PbrError error, std::string message);

    std::shared_ptr<const AuthenticationFlowSettings> _settings;
    std::shared_ptr<AccountStoreBase> _accountStore;
    std::shared_ptr<SingularSsoTokenStoreBase> _ssoTokenStore;
    std::shared_ptr<AuthenticationFlowTrackingBase> _tracking;
    std::shared_ptr<Services::IdentityServiceBase> _identityService;
    std::shared_ptr<Services::MessagingServiceBase> _messagingService;
    std::shared_ptr<Services::ServiceClientBase> _serviceClient;
    LoginChannels _loginChannels;
    std::map<AuthenticationMethod, std::shared_ptr<LoginChannelBase>> _loginChannelsByMethod;
    std::shared_ptr<V2::Impl::AuthenticationFlowCallbackMapper> _callbackMapper;
    std::unique_ptr<CommandLauncher> _commandLauncher;
    std::optional<AccountDetails> _account;
    std::optional<AccountDetails> _accountBeforeNotificationSuppression;
    bool _gameAccountNotification = true;
    bool _impersonating = false;
    bool _legacyAuthentication = false;
    bool _isDisposed = false;
    /// The service client's authentication failures, for a second-version context until it is disposed.
    Runtime::Subscriptions _listeners;
};

} // namespace Corvane::Authentication
