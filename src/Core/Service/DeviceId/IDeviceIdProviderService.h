#pragma once

#include "Runtime/Object.h"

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

} // namespace Quadrel::Core
