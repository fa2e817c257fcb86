#include "Packages/CorvaneAuthentication/SingularSsoTokenStoreWrappingMultiple.h"

#include "Packages/CorvaneAuthentication/SsoTokenStoreBase.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Platform/Host/Services.h"
#include "Runtime/Format.h"

namespace Corvane::Authentication::Impl {

SingularSsoTokenStoreWrappingMultiple::SingularSsoTokenStoreWrappingMultiple(
    std::shared_ptr<SsoTokenStoreBase> implementation)
{
    if (Core::Preconditions::NotNull(implementation, "implementation"))
        _implementation = std::move(implementation);
}

std::optional<SsoTokenInfo> SingularSsoTokenStoreWrappingMultiple::Get()
{
    if (_isDisposed || !_implementation)
        return std::nullopt;
    const std::vector<SsoTokenInfo> tokens = _implementation->Get();
    if (tokens.empty())
        return std::nullopt;
    const auto issued = [](const SsoTokenInfo& info) { return info.Sso ? info.Sso->IssuedAt : DateTime::UnixEpoch(); };
    const SsoTokenInfo* chosen = &tokens.front();
    for (const SsoTokenInfo& token : tokens)
        if (issued(token) > issued(*chosen))
            chosen = &token;
    return *chosen;
}

void SingularSsoTokenStoreWrappingMultiple::Save(const SsoTokenInfo& ssoTokenInfo)
{
    if (_isDisposed || !_implementation)
        return;
    _implementation->DeleteAll();
    _implementation->Save(ssoTokenInfo);
}

void SingularSsoTokenStoreWrappingMultiple::Delete()
{
    if (!_isDisposed && _implementation)
        _implementation->DeleteAll();
}

void SingularSsoTokenStoreWrappingMultiple::Dispose(bool disposing)
{
    if (!disposing || _isDisposed)
        return;
    _isDisposed = true;
    if (_implementation)
        _implementation->Dispose();
}

} // namespace Corvane::Authentication::Impl
