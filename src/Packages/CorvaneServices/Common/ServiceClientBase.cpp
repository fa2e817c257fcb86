#include "Packages/CorvaneServices/Common/ServiceClientBase.h"

namespace Corvane::Services {

Task<Core::Result<ServiceClientJwtError>> ServiceClientBase::SetSessionFromJwt(std::string)
{
    return Task<Core::Result<ServiceClientJwtError>>::FromResult(
        Core::Result<ServiceClientJwtError>::Error(ServiceClientJwtError::Internal, "Not Implemented"));
}

} // namespace Corvane::Services
