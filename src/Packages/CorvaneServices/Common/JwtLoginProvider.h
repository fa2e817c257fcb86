#pragma once

#include "Packages/CorvaneServices/Common/JwtLoginProviderBase.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

namespace Corvane::Services {

/// Listens to the client's expiry only between a successful login and the next logout, login or disposal.
class JwtLoginProvider : public JwtLoginProviderBase
{
public:
    explicit JwtLoginProvider(std::shared_ptr<ServiceClientBase> client);
    ~JwtLoginProvider() override;

    Task<Core::Result<ServiceClientJwtError>> LoginWithJwt(std::string jwt) override;
    void Logout() override;
    /// Leaves the client alone.
    void Dispose() override;

private:
    void StopListening();

    std::shared_ptr<ServiceClientBase> _client;
    /// The session's expiry, heard from a successful sign-in until the next one, a sign-out or disposal.
    Subscriptions _whileSignedIn;
    bool _disposed = false;
};

} // namespace Corvane::Services
