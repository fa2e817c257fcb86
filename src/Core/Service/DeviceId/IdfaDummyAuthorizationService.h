#pragma once

#include "Core/Service/DeviceId/IIdfaAuthorizationService.h"
#include "Runtime/Task.h"

namespace Quadrel::Core {

/// Nothing to authorise on this platform.
class IdfaDummyAuthorizationService final : public IIdfaAuthorizationService
{
public:
    Task<bool> CheckAuthorization() override { return Task<bool>::FromResult(true); }
};

} // namespace Quadrel::Core
