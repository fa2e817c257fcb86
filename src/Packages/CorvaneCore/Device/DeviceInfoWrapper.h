#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Device/DeviceTypes.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"

#include "Runtime/Task.h"

#include <memory>

namespace Corvane::Core {

/// Forwards every fact to a wrapped instance; a subclass overrides the few it answers itself.
class DeviceInfoWrapper : public DeviceInfoBase
{
public:
    explicit DeviceInfoWrapper(std::shared_ptr<DeviceInfoBase> baseInstance) : _baseInstance(std::move(baseInstance)) {}

#define CORVANE_FORWARD_DEVICE_FACT(Type, Name)                                                                        \
    Type Name() const override { return _baseInstance->Name(); }
    CORVANE_DEVICE_INFO_FACTS(CORVANE_FORWARD_DEVICE_FACT)
#undef CORVANE_FORWARD_DEVICE_FACT
    Core::MemoryUtilizationInfo GetMemoryUtilizationInfo(MemoryUtilizationCounters counters) const override
    {
        return _baseInstance->GetMemoryUtilizationInfo(counters);
    }

    void Initialize() override { _baseInstance->Initialize(); }

protected:
    const std::shared_ptr<DeviceInfoBase>& BaseInstance() const { return _baseInstance; }

private:
    std::shared_ptr<DeviceInfoBase> _baseInstance;
};

} // namespace Corvane::Core
