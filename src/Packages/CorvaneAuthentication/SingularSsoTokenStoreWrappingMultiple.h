#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/SingularSsoTokenStoreBase.h"
#include "Packages/CorvaneAuthentication/SsoTokenStoreBase.h"

#include <memory>
#include <optional>

namespace Corvane::Authentication {

namespace Impl {

/// Keeps one token in a store that can hold many: saving replaces whatever was there.
class SingularSsoTokenStoreWrappingMultiple final : public SingularSsoTokenStoreBase
{
public:
    using SingularSsoTokenStoreBase::Dispose;
    explicit SingularSsoTokenStoreWrappingMultiple(std::shared_ptr<SsoTokenStoreBase> implementation);

    std::optional<SsoTokenInfo> Get() override;
    void Save(const SsoTokenInfo& ssoTokenInfo) override;
    void Delete() override;

protected:
    void Dispose(bool disposing) override;

private:
    std::shared_ptr<SsoTokenStoreBase> _implementation;
    bool _isDisposed = false;
};

} // namespace Impl

} // namespace Corvane::Authentication
