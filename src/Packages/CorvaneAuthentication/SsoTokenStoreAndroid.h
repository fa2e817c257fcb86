#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/SsoTokenStoreBase.h"

#include <memory>
#include <vector>

namespace Platform {

class JavaObject;

} // namespace Platform

namespace Corvane::Authentication {

namespace Impl {

/// The device's shared store, kept by the platform's sign-in controller through the Java bridge. Every failure of
/// the bridge is swallowed.
class SsoTokenStoreAndroid final : public SsoTokenStoreBase
{
public:
    using SsoTokenStoreBase::Dispose;
    static constexpr std::string_view ControllerClass = "com.corvane.authentication.sso.novum.SsoControllerNovum";

    /// Nothing is kept when the bridge has no such class.
    SsoTokenStoreAndroid();

    std::vector<SsoTokenInfo> Get() override;
    void Save(const SsoTokenInfo& ssoTokenInfo) override;
    void Delete(Vyid vyid) override;
    void DeleteAll() override;

protected:
    void Dispose(bool disposing) override;

private:
    std::shared_ptr<Platform::JavaObject> _controller;
    bool _isDisposed = false;
};

} // namespace Impl

} // namespace Corvane::Authentication
