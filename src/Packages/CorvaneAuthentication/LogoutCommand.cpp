/*
 * Signs the current account out of its channels, on request out of the other devices, and then out
 * of this one. The stored account and SSO token are removed by the identifiers of the account, and
 * the session is cleared after them. Neither a channel's failure nor a failed token invalidation
 * stops the local sign-out; only the latter is reported.
 */
#include "Packages/CorvaneAuthentication/LogoutCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"

namespace Corvane::Authentication::Command {

CommandTask<Core::Unit> LogoutCommand::OnExecute()
{
    // Held as a copy, because its identifiers are still needed after the awaits below.
    const std::optional<AccountDetails> account = Context().Account();
    if (!account)
        co_return CommandResult<Core::Unit>::Error(IdentityErrorInfo(IdentityError::NotLoggedIn, ErrorCategory()));
    // A silent logout keeps notifications off from here until the session is cleared. The
    // NotLoggedIn return comes earlier and so leaves the status alone.
    if (_silent)
        Context().SetGameAccountNotificationStatus(false);
    std::vector<Task<>> logouts;
    for (const auto& channel : Context().Channels()) {
        const AuthenticationMethod method = channel->Method();
        const bool hasEmail = account->User && account->User->Email;
        const bool hasFacebook = account->User && account->User->Facebook;
        // Email channels need an email on the user and Facebook needs a Facebook entry; other
        // methods are signed out regardless. An account with an email but no Facebook entry skips
        // only the Facebook channel, while one without a user skips both kinds.
        if (AuthenticationFlowUtils::IsCorvaneEmailAccount(method) ? hasEmail
            : method == AuthenticationMethod::Facebook             ? hasFacebook
                                                                   : true)
            logouts.push_back(AuthenticationFlowUtils::LogoutChannel(channel));
    }
    for (const Task<>& logout : logouts) {
        // Each logout has its own try, so that one failure does not keep the later ones from being
        // awaited.
        try {
            co_await logout;
        } catch (const std::exception&) {
            // A channel that fails to sign out does not keep the account signed in here.
        }
    }
    // The other devices are signed out first and that outcome is awaited, so that a failure is reported instead of
    // leaving them signed in unnoticed; this device signs out in any case.
    std::optional<IdentityErrorInfo> invalidation;
    if (_allDevices) {
        const CommandResult<AccountDetails> invalidated = co_await Context().Launcher().InvalidateTokens(false);
        if (!invalidated.IsSuccessful())
            invalidation = AuthenticationFlowUtils::ErrorOf(invalidated);
    }
    if (account->Install && account->Install->Identifier)
        Context().AccountStore()->Delete(*account->Install->Identifier);
    // The SSO token is deleted only when it belongs to the same user; the token of another user,
    // or one with no user to compare, stays.
    if (const auto stored = Context().SsoTokenStore()->Get();
        stored && stored->User && account->User && stored->User->Id == account->User->Id)
        Context().SsoTokenStore()->Delete();
    Context().ClearSession();
    if (_silent)
        Context().SetGameAccountNotificationStatus(true);
    // By now this device is signed out, so the error concerns the other devices alone; it is
    // copied to carry the Logout category.
    if (invalidation)
        co_return CommandResult<Core::Unit>::Error(IdentityErrorInfo::CopyOf(*invalidation, ErrorCategory()),
                                                   "Signed out here, but the other devices could not be signed out: " +
                                                       invalidation->Message.value_or(""));
    co_return CommandResult<Core::Unit>::Success({});
}

} // namespace Corvane::Authentication::Command
