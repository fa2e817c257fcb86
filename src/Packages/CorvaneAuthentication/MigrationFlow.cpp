/*
 * Moves accounts into the identity service and back, translating the outcomes into the login error
 * types of the interface. The three migration entry points end in Migrate, which sends the
 * request, hands a security challenge to the resolver and repeats the request with the answer
 * until there is an outcome. A successful migration is saved and made the session through the
 * authentication store. Rollback is a single request without challenges or storing. Public calls
 * first check that the flow is usable and answer a Preconditions error if not.
 */
#include "Packages/CorvaneAuthentication/MigrationFlow.h"

#include "Packages/CorvaneAuthentication/MigrationResponses.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Authentication {

using C = Services::IdentityServiceErrorCategory;

MigrationFlow::MigrationFlow(std::shared_ptr<const AuthenticationFlowSettings> settings,
                             std::shared_ptr<Services::IdentityServiceBase> identityService,
                             std::shared_ptr<ISecurityChallengeResolver> securityChallengeResolver,
                             std::shared_ptr<IAuthenticationStore> authenticationStore)
{
    // The four collaborators are taken together or not at all. When the check fails the
    // constructor still completes, the fields stay null, and later calls answer with a
    // Preconditions error instead of reaching a null pointer.
    if (!Detail::HasMigrationCollaborators(settings.get(), identityService.get(), securityChallengeResolver.get(),
                                           authenticationStore.get()))
        return;
    _settings = std::move(settings);
    _identityService = std::move(identityService);
    _securityChallengeResolver = std::move(securityChallengeResolver);
    _authenticationStore = std::move(authenticationStore);
}

bool MigrationFlow::Usable(const std::optional<LoginCredentials>& loginCredentials) const
{
    Core::MultiPreconditions checks;
    // The identity service stands for all four collaborators, since the constructor sets them
    // together; a null one is reported in the same way as a disposed flow.
    checks.False(_isDisposed || !_identityService, "isDisposed");
    checks.NotNullStruct(loginCredentials, "loginCredentials");
    return checks.IsSuccessful();
}

Task<MigrationEitherResult> MigrationFlow::MigrateV2(std::optional<LoginCredentials> loginCredentials,
                                                     std::vector<LoginCredentials> externalLogins,
                                                     bool partialFacebookMigrationEnabled)
{
    // The null session means that the caller has none to offer; otherwise both entry points behave
    // alike.
    return MigrateWithSession(std::move(loginCredentials), std::move(externalLogins), partialFacebookMigrationEnabled,
                              nullptr);
}

Task<MigrationEitherResult> MigrationFlow::MigrateWithSession(std::optional<LoginCredentials> loginCredentials,
                                                              std::vector<LoginCredentials> externalLogins,
                                                              bool partialFacebookMigrationEnabled,
                                                              std::shared_ptr<Services::ServiceSession> session)
{
    // This has to come before the credentials are dereferenced below, as an empty optional has no
    // value to read.
    if (!Usable(loginCredentials))
        co_return MigrationEitherResult::Error(LoginEither::Right(LoginErrorInfo{LoginError::Preconditions, {}}));
    co_return AuthenticationFlowUtils::ToLoginEitherResult(co_await Migrate(
        *loginCredentials, std::move(externalLogins), partialFacebookMigrationEnabled, std::move(session), false));
}

Task<MigrationEitherResult> MigrationFlow::RecoverAndMigrateV2(std::optional<LoginCredentials> loginCredentials)
{
    if (!Usable(loginCredentials))
        co_return MigrationEitherResult::Error(LoginEither::Right(LoginErrorInfo{LoginError::Preconditions, {}}));
    // Recovery takes neither external logins nor a session, so the empty list, the false and the
    // null only fill parameters that this branch of Migrate does not read.
    co_return AuthenticationFlowUtils::ToLoginEitherResult(
        co_await Migrate(*loginCredentials, {}, false, nullptr, true));
}

CommandTask<AccountDetails> MigrationFlow::Migrate(LoginCredentials loginCredentials,
                                                   std::vector<LoginCredentials> externalLogins,
                                                   bool partialFacebookMigrationEnabled,
                                                   std::shared_ptr<Services::ServiceSession> session, bool recover)
{
    const std::string_view label = recover ? "RecoverAndMigrateToVYIS" : "MigrateToVYIS";
    // The lambda below captures this shared_ptr, so that saving the account does not depend on the
    // flow object.
    const auto store = _authenticationStore;
    std::optional<Services::SecurityLoginCredentials> securityLogin;
    // Each round sends one request. For example, the first goes out with securityLogin empty and
    // meets a challenge; the resolver's answer fills it, and the second round sends the same
    // credentials with that answer. A further challenge starts another round. The arguments are
    // passed without std::move because a repeat needs them again.
    for (;;) {
        const auto result =
            recover
                ? co_await _identityService->RecoverAndMigrate(loginCredentials, _settings->Locale(), securityLogin,
                                                               _settings->CustomAttributes())
                : co_await _identityService->MigrateWithSession(loginCredentials, _settings->Locale(), externalLogins,
                                                                partialFacebookMigrationEnabled, securityLogin,
                                                                _settings->CustomAttributes(), session);
        // An outcome is final, whether success or failure. An empty one means that the result
        // holds a challenge, which is resolved below.
        if (auto outcome =
                Detail::MigrationOutcome(result, loginCredentials, label,
                                         [store](const AccountDetails& account) { store->SaveAndSetSession(account); }))
            co_return std::move(*outcome);
        const auto resolved = co_await _securityChallengeResolver->ResolveSecurityChallenge(
            Detail::MigrationChallengeOf(result), std::nullopt);
        // An unresolved challenge ends the migration. The resolver's failure is converted to an
        // identity error, and its inner error is kept when there is error info to take it from.
        if (!resolved.IsSuccessful()) {
            const auto converted = AuthenticationFlowUtils::ToIdentityResult(resolved, std::nullopt);
            co_return CommandResult<AccountDetails>::Error(
                AuthenticationFlowUtils::ErrorOf(converted), "Create account failed because of security challenge",
                resolved.ErrorInfo() ? resolved.ErrorInfo()->InnerError() : nullptr);
        }
        // The repeat goes out under the caller's session, as the first request did.
        securityLogin = resolved.SuccessValue();
    }
}

Task<LoginResult<Services::Brelin5Account>> MigrationFlow::RollbackVYISToBrelin5(std::optional<std::string> vyisToken,
                                                                                 std::optional<std::string> password)
{
    using Result = LoginResult<Services::Brelin5Account>;
    Core::MultiPreconditions checks;
    // Usable is not called here because it checks login credentials, while a rollback needs a
    // token. The password is not checked and may be empty.
    checks.False(_isDisposed || !_identityService, "isDisposed");
    checks.NotNullStruct(vyisToken, "vyisToken");
    if (!checks.IsSuccessful())
        co_return Result::Error(LoginErrorInfo{LoginError::Preconditions, {}});
    VyisToken token;
    token.Token = vyisToken;
    const auto result = co_await _identityService->RollbackVYISToBrelin5(token, std::move(password));
    // A success without an account is answered with a default-constructed Brelin5Account, so
    // callers cannot tell from the result that the service sent none.
    if (result.IsSuccessful())
        co_return Result::Success(result.SuccessValue().value_or(Services::Brelin5Account{}));
    // The error takes two steps: RollbackError turns the service error into an identity error, and
    // ToLoginResult turns that into the login error type promised by the interface.
    const IdentityServiceError error = result.ErrorValue();
    co_return AuthenticationFlowUtils::ToLoginResult(
        CommandResult<Services::Brelin5Account>::Error(Detail::RollbackError(error)));
}

void MigrationFlow::Dispose(bool disposing)
{
    // Only the flag changes. New public calls are refused from now on, while a migration already
    // under way does not look at the flag and runs to its end with the collaborators still held.
    if (disposing)
        _isDisposed = true;
}

} // namespace Corvane::Authentication
