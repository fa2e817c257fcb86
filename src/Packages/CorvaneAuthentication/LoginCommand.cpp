/*
 * Signs a player in with one authentication method, with the launcher's create-or-recover commands
 * as the goal of each route. Email accounts go through the app's prompt, CorvaneSso uses the
 * stored token, and the remaining methods need a channel configured for them. The choice to create
 * a missing game account is passed on unchanged on each route.
 */
#include "Packages/CorvaneAuthentication/LoginCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/IdentityCommandHelpers.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"
#include "Runtime/Exception.h"
#include "Runtime/Strings.h"

namespace Corvane::Authentication::Command {

CommandTask<AccountDetails> LoginCommand::OnExecute()
{
    if (AuthenticationFlowUtils::IsCorvaneEmailAccount(_authMethod)) {
        // Copied into a local so that the callback captures the value and does not depend on the
        // lifetime of this command.
        const bool create = _createGameAccountIfNotFound;
        co_return co_await Context().CallbackMapper()->OnPromptUserAccountLogin(
            _authMethod, Context().Tracking(), Services::AuthContext::CreateOrRecover,
            [context = WeakContext(), create](LoginCredentials credentials) {
                // The callback holds the context weakly; if it is gone when the credentials
                // arrive, the answer is a Preconditions error instead of a launch.
                if (const auto live = context.lock())
                    return live->Launcher().CreateOrRecoverAccountWithEmail(std::move(credentials), create);
                return CommandTask<AccountDetails>::FromResult(CommandResult<AccountDetails>::Error(
                    IdentityErrorInfo(IdentityError::Preconditions, IdentityErrorCategory::Login)));
            });
    }
    if (_authMethod != AuthenticationMethod::CorvaneSso) {
        const auto& channels = Context().LoginChannelsByAuthMethod();
        const auto found = channels.find(_authMethod);
        if (found == channels.end())
            co_return CommandResult<AccountDetails>::Error(
                IdentityErrorInfo(IdentityError::ChannelNotConfigured, ErrorCategory()));
        // The shared_ptr is copied because the channel is used again after the awaits, when the
        // iterator into the map need not be valid any more.
        const std::shared_ptr<LoginChannelBase> channel = found->second;
        const auto login = co_await channel->Login();
        if (!login.IsSuccessful())
            co_return ChannelFailure(login, channel->Method(), ErrorCategory(), false);
        const auto signedIn =
            co_await Context().Launcher().CreateOrRecoverAccount(login.SuccessValue(), _createGameAccountIfNotFound);
        // Facebook gets a second attempt when the first one fails with ExternalTokenInvalid and
        // limited credentials can be had from the same login. With any other failure, or without
        // limited credentials, the first result is returned.
        if (!signedIn.IsSuccessful() && _authMethod == AuthenticationMethod::Facebook &&
            AuthenticationFlowUtils::ErrorOf(signedIn).Error == IdentityError::ExternalTokenInvalid)
            if (const auto limited = Context().GetFacebookLimitedLoginCredentials(login.SuccessValue(), channel))
                co_return co_await Context().Launcher().CreateOrRecoverAccount(*limited, _createGameAccountIfNotFound);
        co_return signedIn;
    }
    // Only CorvaneSso gets this far. No stored entry, or an entry without its Sso part, ends in
    // LoginNotAvailable, so the token is read below only when it is there.
    const auto stored = Context().SsoTokenStore()->Get();
    if (!stored || !stored->Sso)
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::LoginNotAvailable, ErrorCategory()));
    co_return co_await Context().Launcher().CreateOrRecoverAccount(
        LoginCredentials{AuthenticationMethod::CorvaneSso, std::nullopt, stored->Sso->Token, std::nullopt},
        _createGameAccountIfNotFound);
}

} // namespace Corvane::Authentication::Command
