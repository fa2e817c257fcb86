#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"

#include <mutex>

namespace Corvane::Core {

/// Fixed answers for a platform without an implementation of its own: "Unknown", zero and empty, with the locale
/// and time zone of the host and a random device identifier made once.
class DeviceInfoDefault : public DeviceInfoBase
{
public:
#define CORVANE_OVERRIDE_DEVICE_FACT(Type, Name) Type Name() const override;
    CORVANE_DEVICE_INFO_FACTS(CORVANE_OVERRIDE_DEVICE_FACT)
#undef CORVANE_OVERRIDE_DEVICE_FACT
    Core::MemoryUtilizationInfo GetMemoryUtilizationInfo(MemoryUtilizationCounters counters) const override;

private:
    static std::string Unknown() { return std::string(DeviceInfoConstants::UnknownValue); }
    static std::string CultureName();
    static std::string TimeZoneId();
    std::string UniqueIdentifier() const;

    mutable std::mutex _mutex;
    mutable std::string _deviceUniqueIdentifier;
};

} // namespace Corvane::Core
