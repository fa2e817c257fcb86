#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneServices/Identity/IdentityServiceBase.h"

#include <string_view>

namespace Corvane::Authentication::Detail {

/// What a migration answer becomes for both versions of the migration flow: the migrated account, kept and signed
/// in through `saveAndSetSession`, or the error; none for a security challenge, which the caller answers and repeats.
std::optional<CommandResult<AccountDetails>>
MigrationOutcome(const Services::IdentityResult<AccountCreated>& result, const LoginCredentials& login,
                 std::string_view label, const std::function<void(const AccountDetails&)>& saveAndSetSession);
/// The challenge's ways of answering, from a refused migration's detail.
std::optional<Services::SecurityChallengeInfo>
MigrationChallengeOf(const Services::IdentityResult<AccountCreated>& result);

/// Whether a migration flow has all four of its collaborators; the failures are logged.
bool HasMigrationCollaborators(const void* settings, const void* identityService, const void* resolver,
                               const void* store);
/// The error of a failed rollback.
IdentityErrorInfo RollbackError(const IdentityServiceError& error);

} // namespace Corvane::Authentication::Detail
