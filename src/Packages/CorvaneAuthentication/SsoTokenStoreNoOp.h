#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/SsoTokenStoreBase.h"

#include <vector>

namespace Corvane::Authentication {

namespace Impl {

/// Keeps nothing: the shared sign-in is switched off.
class SsoTokenStoreNoOp final : public SsoTokenStoreBase
{
public:
    using SsoTokenStoreBase::Dispose;
    std::vector<SsoTokenInfo> Get() override { return {}; }
    void Save(const SsoTokenInfo&) override {}
    void Delete(Vyid) override {}
    void DeleteAll() override {}

protected:
    void Dispose(bool) override {}
};

} // namespace Impl

} // namespace Corvane::Authentication
