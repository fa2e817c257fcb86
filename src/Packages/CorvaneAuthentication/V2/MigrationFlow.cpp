#include "Packages/CorvaneAuthentication/V2/MigrationFlow.h"

#include "Packages/CorvaneAuthentication/MigrationResponses.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Authentication::V2::Impl {

using C = Services::IdentityServiceErrorCategory;

namespace {

CommandResult<AccountDetails> Refused()
{
    return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo(IdentityError::Preconditions, IdentityErrorCategory::AccountMigration));
}

} // namespace

MigrationFlow::MigrationFlow(std::shared_ptr<const AuthenticationFlowSettings> settings,
                             std::shared_ptr<Services::IdentityServiceBase> identityService,
                             std::shared_ptr<ISecurityChallengeResolver> securityChallengeResolver,
                             std::shared_ptr<IAuthenticationStore> authenticationStore)
{
    if (!Detail::HasMigrationCollaborators(settings.get(), identityService.get(), securityChallengeResolver.get(),
                                           authenticationStore.get()))
        return;
    _settings = std::move(settings);
    _identityService = std::move(identityService);
    _securityChallengeResolver = std::move(securityChallengeResolver);
    _authenticationStore = std::move(authenticationStore);
}

std::function<void(const AccountDetails&)> MigrationFlow::Store() const
{
    return [store = _authenticationStore](const AccountDetails& account) { store->SaveAndSetSession(account); };
}

bool MigrationFlow::Usable(const std::optional<LoginCredentials>& loginCredentials) const
{
    Core::MultiPreconditions checks;
    checks.False(_isDisposed || !_identityService, "isDisposed");
    checks.NotNullStruct(loginCredentials, "loginCredentials");
    return checks.IsSuccessful();
}

CommandTask<AccountDetails> MigrationFlow::MigrateV2(std::optional<LoginCredentials> loginCredentials,
                                                     std::vector<LoginCredentials> externalLogins,
                                                     bool partialFacebookMigrationEnabled)
{
    return MigrateWithSession(std::move(loginCredentials), std::move(externalLogins), partialFacebookMigrationEnabled,
                              nullptr);
}

CommandTask<AccountDetails> MigrationFlow::MigrateWithSession(std::optional<LoginCredentials> loginCredentials,
                                                              std::vector<LoginCredentials> externalLogins,
                                                              bool partialFacebookMigrationEnabled,
                                                              std::shared_ptr<Services::ServiceSession> session)
{
    if (!Usable(loginCredentials))
        return CommandTask<AccountDetails>::FromResult(Refused());
    return MigrateToVyis(*loginCredentials, std::move(externalLogins), partialFacebookMigrationEnabled, std::nullopt,
                         std::move(session));
}

CommandTask<AccountDetails> MigrationFlow::RecoverAndMigrateV2(std::optional<LoginCredentials> loginCredentials)
{
    if (!Usable(loginCredentials))
        return CommandTask<AccountDetails>::FromResult(Refused());
    return RecoverAndMigrateToVyis(*loginCredentials, std::nullopt);
}

namespace {

CommandResult<AccountDetails> ChallengeFailed(const Services::IdentityResult<AccountCreated>& result,
                                              const LoginCredentials& login)
{
    return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo::FromService(result.ErrorValue(), IdentityErrorCategory::AccountMigration,
                                       "Create account failed because of security challenge", login));
}

} // namespace

CommandTask<AccountDetails>
MigrationFlow::MigrateToVyis(LoginCredentials loginCredentials, std::vector<LoginCredentials> externalLogins,
                             bool partialFacebookMigrationEnabled,
                             std::optional<Services::SecurityLoginCredentials> securityLogin,
                             std::shared_ptr<Services::ServiceSession> session)
{
    for (;;) {
        const auto result = co_await _identityService->MigrateWithSession(
            loginCredentials, _settings->Locale(), externalLogins, partialFacebookMigrationEnabled, securityLogin,
            _settings->CustomAttributes(), session);
        if (auto outcome = Detail::MigrationOutcome(result, loginCredentials, "MigrateToVYIS", Store()))
            co_return std::move(*outcome);
        const auto resolved = co_await _securityChallengeResolver->ResolveSecurityChallenge(
            Detail::MigrationChallengeOf(result), std::nullopt);
        if (!resolved.IsSuccessful())
            co_return ChallengeFailed(result, loginCredentials);
        // The repeat goes out under the caller's session, as the first request did.
        securityLogin = resolved.SuccessValue();
    }
}

CommandTask<AccountDetails>
MigrationFlow::RecoverAndMigrateToVyis(LoginCredentials loginCredentials,
                                       std::optional<Services::SecurityLoginCredentials> securityLogin)
{
    for (;;) {
        const auto result = co_await _identityService->RecoverAndMigrate(loginCredentials, _settings->Locale(),
                                                                         securityLogin, _settings->CustomAttributes());
        if (auto outcome = Detail::MigrationOutcome(result, loginCredentials, "RecoverAndMigrateToVYIS", Store()))
            co_return std::move(*outcome);
        const auto resolved = co_await _securityChallengeResolver->ResolveSecurityChallenge(
            Detail::MigrationChallengeOf(result), std::nullopt);
        if (!resolved.IsSuccessful())
            co_return ChallengeFailed(result, loginCredentials);
        securityLogin = resolved.SuccessValue();
    }
}

Task<MigrationResult> MigrationFlow::RollbackVYISToBrelin5(std::optional<std::string> vyisToken,
                                                           std::optional<std::string> password)
{
    Core::MultiPreconditions checks;
    checks.False(_isDisposed || !_identityService, "isDisposed");
    checks.NotNullStruct(vyisToken, "vyisToken");
    if (!checks.IsSuccessful())
        co_return MigrationResult::Error(
            IdentityErrorInfo(IdentityError::Preconditions, IdentityErrorCategory::AccountMigration));
    VyisToken token;
    token.Token = vyisToken;
    const auto result = co_await _identityService->RollbackVYISToBrelin5(token, std::move(password));
    if (result.IsSuccessful())
        co_return MigrationResult::Success(result.SuccessValue().value_or(Services::Brelin5Account{}));
    const IdentityServiceError error = result.ErrorValue();
    co_return MigrationResult::Error(Detail::RollbackError(error));
}

void MigrationFlow::Dispose(bool disposing)
{
    if (disposing)
        _isDisposed = true;
}

} // namespace Corvane::Authentication::V2::Impl
