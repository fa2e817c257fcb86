#include "Packages/CorvaneAuthentication/V2/MigrationFlowBase.h"

namespace Corvane::Authentication::V2 {

namespace {

CommandTask<AccountDetails> Unimplemented(std::string message)
{
    return CommandTask<AccountDetails>::FromResult(CommandResult<AccountDetails>::Error(
        IdentityErrorInfo(IdentityError::Unknown, IdentityErrorCategory::AccountMigration, std::move(message))));
}

} // namespace

CommandTask<AccountDetails> MigrationFlowBase::MigrateV2(std::optional<LoginCredentials>, std::vector<LoginCredentials>,
                                                         bool)
{
    return Unimplemented("MigrateV2 not implemented");
}

CommandTask<AccountDetails> MigrationFlowBase::MigrateWithSession(std::optional<LoginCredentials>,
                                                                  std::vector<LoginCredentials>, bool,
                                                                  std::shared_ptr<Services::ServiceSession>)
{
    return Unimplemented("MigrateWithSession, defined in the base class for backwards compatibility, is not truly "
                         "implemented in the base class");
}

CommandTask<AccountDetails> MigrationFlowBase::RecoverAndMigrateV2(std::optional<LoginCredentials>)
{
    return Unimplemented("RecoverAndMigrateV2 not implemented");
}

} // namespace Corvane::Authentication::V2
