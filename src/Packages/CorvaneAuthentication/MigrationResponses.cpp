#include "Packages/CorvaneAuthentication/MigrationResponses.h"
#include "Packages/CorvaneServices/Identity/IdentityServiceBase.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Authentication::Detail {

using C = Services::IdentityServiceErrorCategory;

std::optional<CommandResult<AccountDetails>>
MigrationOutcome(const Services::IdentityResult<AccountCreated>& result, const LoginCredentials& login,
                 std::string_view label, const std::function<void(const AccountDetails&)>& saveAndSetSession)
{
    if (result.IsSuccessful() && result.SuccessValue()) {
        const AccountDetails account = AccountDetails::From(*result.SuccessValue(), std::nullopt);
        saveAndSetSession(account);
        return CommandResult<AccountDetails>::Success(account);
    }
    const IdentityServiceError error =
        result.IsSuccessful() ? IdentityServiceError{0, C::RequestParseException, "The answer carried no account.", ""}
                              : result.ErrorValue();
    const std::string name = EnumName(error.Category);
    if (error.Category == C::ExtLoginAttachedToDifferentAccount ||
        error.Category == C::LoginAttachedToDifferentUserAccount) {
        std::optional<Pid> player;
        try {
            if (!error.Detail.empty())
                if (const auto details = Services::AttachConflictDetails::Parse(Core::Json::Deserialize(error.Detail)))
                    player = details->RemotePlayerId;
        } catch (const std::exception&) {
            // A detail that cannot be read only leaves the owner unnamed.
        }
        return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::AttachConflict, IdentityErrorCategory::AccountMigration,
                              Runtime::Format("{0} Attach conflict: {1}", label, name), login, player));
    }
    if (error.Category == C::SecurityChallenge)
        return std::nullopt;
    return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
        error, IdentityErrorCategory::AccountMigration, Runtime::Format("{0} failed with: {1}", label, name), login));
}

std::optional<Services::SecurityChallengeInfo>
MigrationChallengeOf(const Services::IdentityResult<AccountCreated>& result)
{
    const std::string& detail = result.ErrorValue().Detail;
    if (detail.empty())
        return std::nullopt;
    return Services::SecurityChallengeInfo::ParseUnwrapping(Core::Json::Deserialize(detail));
}

bool HasMigrationCollaborators(const void* settings, const void* identityService, const void* resolver,
                               const void* store)
{
    Core::MultiPreconditions checks;
    checks.NotNull(settings, "settings");
    checks.NotNull(identityService, "identityService");
    checks.NotNull(resolver, "securityChallengeResolver");
    checks.NotNull(store, "authenticationStore");
    return checks.IsSuccessful();
}

IdentityErrorInfo RollbackError(const IdentityServiceError& error)
{
    const std::string message = error.Category == C::NoConnection
                                    ? std::string("Rollback - no Internet connection.")
                                    : Runtime::Format("Rollback failed with: {0}", EnumName(error.Category));
    return IdentityErrorInfo::FromService(error, IdentityErrorCategory::AccountMigration, message);
}

} // namespace Corvane::Authentication::Detail
