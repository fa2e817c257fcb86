#include "Packages/CorvaneServices/Identity/IdentityServiceBase.h"

#include "Runtime/Task.h"

namespace Corvane::Services {

// The defaults of the operations that older services lacked.

IdentityTask<AccountCreated>
IdentityServiceBase::MigrateWithSession(std::optional<LoginCredentials>, std::optional<std::string>,
                                        std::vector<LoginCredentials>, bool, std::optional<SecurityLoginCredentials>,
                                        std::optional<CustomAttributes>, std::shared_ptr<ServiceSession>)
{
    return NotImplemented<AccountCreated>("Migrate with override session");
}

IdentityTask<WebAuthDetails> IdentityServiceBase::WebAuthInitialize(std::optional<VyisToken>, std::optional<VyisToken>,
                                                                    std::optional<LoginCredentials>,
                                                                    std::optional<LoginCredentials>,
                                                                    std::optional<SsoToken>, std::optional<std::string>)
{
    return NotImplemented<WebAuthDetails>("WebAuthInitialize", false);
}

IdentityTask<WebAuthDetails> IdentityServiceBase::WebAccountManageInitialize(std::optional<VyisToken>,
                                                                             std::optional<VyisToken>,
                                                                             std::optional<std::string>)
{
    return NotImplemented<WebAuthDetails>("AccountManageInitialize", false);
}

IdentityTask<AccountCreated> IdentityServiceBase::WebAuthComplete(std::optional<LoginCredentials>)
{
    return NotImplemented<AccountCreated>("WebAuthComplete");
}

IdentityTask<LinkingCodeDetails> IdentityServiceBase::RequestLinkingCode()
{
    return NotImplemented<LinkingCodeDetails>("RequestLinkingCode");
}

IdentityTask<AccountUpdated> IdentityServiceBase::LinkingCodeComplete(std::optional<LoginCredentials>)
{
    return NotImplemented<AccountUpdated>("LinkingFlowComplete");
}

Task<IdentityStatus> IdentityServiceBase::LinkingCodeCancel(std::optional<LoginCredentials>)
{
    return Task<IdentityStatus>::FromResult(IdentityStatus::Error(
        IdentityServiceError{},
        "LinkingCodeCancel, defined in the base class for backwards compatibility, is not truly implemented in the "
        "base class"));
}

IdentityTask<InitEmailAuthResult> IdentityServiceBase::InitEmailAuth(std::optional<std::string>,
                                                                     std::optional<std::string>,
                                                                     std::optional<std::string>,
                                                                     std::optional<AuthContext>, bool)
{
    return NotImplemented<InitEmailAuthResult>("InitEmailAuth");
}

IdentityTask<VerifyEmailAuthResult>
IdentityServiceBase::VerifyEmailAuth(std::optional<std::string>, std::optional<std::string>, std::optional<std::string>)
{
    return NotImplemented<VerifyEmailAuthResult>("VerifyEmailAuth");
}

IdentityTask<AccountInfo> IdentityServiceBase::AttributeEmail(std::int64_t, std::optional<std::string>,
                                                              std::optional<std::string>)
{
    return NotImplemented<AccountInfo>("AttributeEmail");
}

IdentityTask<AccountUpdated> IdentityServiceBase::DetachLogin(std::int64_t, AuthenticationMethod,
                                                              std::optional<InstallCredentials>,
                                                              std::optional<std::string>)
{
    return NotImplemented<AccountUpdated>("DetachLogin");
}

IdentityTask<AccountUpdated> IdentityServiceBase::Invalidate(std::optional<InstallCredentials>,
                                                             std::optional<std::string>)
{
    return NotImplemented<AccountUpdated>("Invalidate");
}

} // namespace Corvane::Services
