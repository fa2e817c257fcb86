#include "Packages/CorvaneAuthentication/AttachCommand.h"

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

CommandTask<AccountDetails> AttachCommand::OnExecute()
{
    if (Context().Impersonating())
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::FailedDueToImpersonation, ErrorCategory()));
    if (!Core::Preconditions::NotNullStruct(Context().Account(), "Account"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    if (AuthenticationFlowUtils::IsCorvaneEmailAccount(_authMethod)) {
        const Services::AuthContext authContext = _authContext;
        const V2::AccountSubmit submit = [context = WeakContext(), authContext](LoginCredentials credentials) {
            if (const auto live = context.lock())
                return live->Launcher().AttachEmail(std::move(credentials), authContext);
            return CommandTask<AccountDetails>::FromResult(CommandResult<AccountDetails>::Error(
                IdentityErrorInfo(IdentityError::Preconditions, IdentityErrorCategory::Attach)));
        };
        const V2::AccountResult prompted =
            _authContext == Services::AuthContext::AttributeEmail
                ? co_await Context().CallbackMapper()->OnPromptEmailAttribution(Context().Tracking(), "", submit)
                : co_await Context().CallbackMapper()->OnPromptUserAccountLogin(_authMethod, Context().Tracking(),
                                                                                _authContext, submit);
        if (prompted.IsSuccessful())
            co_return prompted;
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo::CopyOf(AuthenticationFlowUtils::ErrorOf(prompted), ErrorCategory()));
    }
    if (_authMethod != AuthenticationMethod::CorvaneSso) {
        const auto& channels = Context().LoginChannelsByAuthMethod();
        const auto found = channels.find(_authMethod);
        if (found == channels.end())
            co_return CommandResult<AccountDetails>::Error(
                IdentityErrorInfo(IdentityError::ChannelNotConfigured, ErrorCategory()));
        const std::shared_ptr<LoginChannelBase> channel = found->second;
        const auto login = co_await channel->Login();
        if (!login.IsSuccessful())
            co_return ChannelFailure(login, channel->Method(), ErrorCategory(), true);
        const auto attached = co_await Context().Launcher().AttachByCredentials(login.SuccessValue(), std::nullopt);
        if (!attached.IsSuccessful() && _authMethod == AuthenticationMethod::Facebook &&
            AuthenticationFlowUtils::ErrorOf(attached).Error == IdentityError::ExternalTokenInvalid)
            if (const auto limited = Context().GetFacebookLimitedLoginCredentials(login.SuccessValue(), channel))
                co_return co_await Context().Launcher().AttachByCredentials(*limited, std::nullopt);
        co_return attached;
    }
    const auto stored = Context().SsoTokenStore()->Get();
    if (!stored || !stored->Sso || !stored->Sso->Token)
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::LoginNotAvailable, ErrorCategory()));
    co_return co_await Context().Launcher().AttachByCredentials(
        LoginCredentials{AuthenticationMethod::CorvaneSso, std::nullopt, stored->Sso->Token, std::nullopt},
        std::nullopt);
}

} // namespace Corvane::Authentication::Command
