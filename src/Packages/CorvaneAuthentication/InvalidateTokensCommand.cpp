#include "Packages/CorvaneAuthentication/InvalidateTokensCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityErrors.h"

namespace Corvane::Authentication::Command {

CommandTask<AccountDetails> InvalidateTokensCommand::OnExecute()
{
    const std::optional<AccountDetails> account = Context().Account();
    if (!Core::Preconditions::True(account && account->Install, "Not logged in or no install credentials"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const auto invalidated = co_await IdentityService().Invalidate(account->Install, "en_US");
    if (invalidated.IsSuccessful()) {
        if (_saveNewToken && invalidated.SuccessValue())
            Context().SaveAndSetSession(AccountDetails::FromUpdated(*invalidated.SuccessValue(), *account));
        co_return CommandResult<AccountDetails>::Success(Context().Account().value_or(*account));
    }
    const IdentityServiceError error = invalidated.ErrorValue();
    co_return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo::FromService(error, ErrorCategory(), "Invalidate failed. Message: " + error.Message));
}

} // namespace Corvane::Authentication::Command
