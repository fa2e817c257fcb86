#include "Packages/CorvaneAuthentication/DetachCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/IdentityCommandHelpers.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityErrors.h"

namespace Corvane::Authentication::Command {

CommandTask<AccountDetails> DetachCommand::OnExecute()
{
    const std::optional<AccountDetails> current = Context().Account();
    if (!Core::Preconditions::True(current && current->Game && current->Game->PlayerId, "Not logged in."))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const auto detached = co_await IdentityService().DetachLogin(current->Game->PlayerId->Value(), _authMethod,
                                                                 current->Install, "en_US");
    if (detached.IsSuccessful() && detached.SuccessValue()) {
        Context().SaveAndSetSession(AccountDetails::FromUpdated(*detached.SuccessValue(), *current));
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    const IdentityServiceError error = detached.IsSuccessful() ? EmptyAnswer() : detached.ErrorValue();
    co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
        error, ErrorCategory(),
        Runtime::Format("Detach {0} failed. Message: {1}", EnumName(_authMethod), error.Message)));
}

} // namespace Corvane::Authentication::Command
