/*
 * Supplies failing defaults for the migration calls, so that a derived flow can leave some of them
 * out. A call to such a default gets a completed task with a failed result, not an exception.
 */
#include "Packages/CorvaneAuthentication/MigrationFlowBase.h"

namespace Corvane::Authentication {

namespace {

Task<MigrationEitherResult> Unimplemented(std::string message)
{
    // The message is what tells these failures apart, because the error is LoginError::Unknown for
    // each of them.
    return Task<MigrationEitherResult>::FromResult(
        MigrationEitherResult::Error(LoginEither::Right(LoginErrorInfo{LoginError::Unknown, {}}), std::move(message)));
}

} // namespace

Task<MigrationEitherResult> MigrationFlowBase::MigrateV2(std::optional<LoginCredentials>, std::vector<LoginCredentials>,
                                                         bool)
{
    return Unimplemented("MigrateV2 not implemented");
}

Task<MigrationEitherResult> MigrationFlowBase::MigrateWithSession(std::optional<LoginCredentials>,
                                                                  std::vector<LoginCredentials>, bool,
                                                                  std::shared_ptr<Services::ServiceSession>)
{
    // The default does not fall back to MigrateV2, since that would silently drop the caller's
    // session.
    return Unimplemented("MigrateWithSession, defined in the base class for backwards compatibility, is not truly "
                         "implemented in the base class");
}

Task<MigrationEitherResult> MigrationFlowBase::RecoverAndMigrateV2(std::optional<LoginCredentials>)
{
    return Unimplemented("RecoverAndMigrateV2 not implemented");
}

} // namespace Corvane::Authentication
