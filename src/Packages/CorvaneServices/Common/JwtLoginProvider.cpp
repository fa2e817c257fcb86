#include "Packages/CorvaneServices/Common/JwtLoginProvider.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Services {

using Core::Preconditions;

JwtLoginProvider::JwtLoginProvider(std::shared_ptr<ServiceClientBase> client) : _client(std::move(client)) {}

JwtLoginProvider::~JwtLoginProvider()
{
    StopListening();
}

void JwtLoginProvider::StopListening()
{
    _whileSignedIn.Clear();
}

Task<Core::Result<ServiceClientJwtError>> JwtLoginProvider::LoginWithJwt(std::string jwt)
{
    using Out = Core::Result<ServiceClientJwtError>;
    if (!_client || !Preconditions::False(_disposed, "disposed"))
        return Task<Out>::FromResult(Out::Error(ServiceClientJwtError::Internal, "Initialization Error"));
    StopListening();
    const std::weak_ptr<JwtLoginProvider> self = Self(this);
    return _client->SetSessionFromJwt(std::move(jwt)).Then([self](const Out& result) {
        const auto provider = self.lock();
        if (provider && !provider->_disposed && result.PeekSuccessful()) {
            provider->StopListening();
            provider->_whileSignedIn.Add(provider->_client->SessionExpired, [self] {
                if (const auto me = self.lock())
                    me->RaiseSessionExpired();
            });
        }
        return result;
    });
}

void JwtLoginProvider::Logout()
{
    if (!_client || !Preconditions::False(_disposed, "disposed"))
        return;
    StopListening();
    _client->SetSession(nullptr);
}

void JwtLoginProvider::Dispose()
{
    _disposed = true;
    StopListening();
}

} // namespace Corvane::Services
