#pragma once

#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <optional>
#include <string>

namespace Quadrel::Core {

/// The identifiers of this installation. None until the first fetch.
class IDeviceIdProviderService : public virtual Object
{
public:
    virtual const std::optional<std::string>& DeviceId() const = 0;
    virtual const std::optional<std::string>& UniqueDeviceId() const = 0;
    virtual const std::optional<std::string>& CrossDeviceId() const = 0;
};

class IDeviceIdFetcherService : public virtual Object
{
public:
    Event<> OnFetchCompleted;

    virtual void FetchDeviceId() = 0;
};

/// Whether the advertising id may be read.
class IIdfaAuthorizationService : public virtual Object
{
public:
    virtual Task<bool> CheckAuthorization() = 0;
};

/// Nothing to authorise on this platform.
class IdfaDummyAuthorizationService final : public IIdfaAuthorizationService
{
public:
    Task<bool> CheckAuthorization() override { return Task<bool>::FromResult(true); }
};

} // namespace Quadrel::Core
