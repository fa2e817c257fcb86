#include "Packages/CorvaneAuthentication/ImpersonateCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Authentication::Command {

CommandTask<AccountDetails> ImpersonateCommand::OnExecute()
{
    if (!Core::Preconditions::NotNullStruct(_impersonatedAccount, "ImpersonatedAccount"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    Context().ImpersonateSession(AccountDetails::From(*_impersonatedAccount));
    co_return CommandResult<AccountDetails>::Success(*Context().Account());
}

} // namespace Corvane::Authentication::Command
