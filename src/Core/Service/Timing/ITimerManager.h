#pragma once

#include "Core/Service/Timing/TimeData.h"
#include "Runtime/Object.h"

#include <memory>
#include <string_view>

namespace Quadrel::Core {

/// Keyed countdowns in whole seconds, all advanced together once per second of real time. One countdown per key:
/// starting a key that runs finishes the old countdown first.
class ITimerManager : public virtual Object
{
public:
    virtual void Start(std::shared_ptr<TimeData> timeData) = 0;
    /// Ends every countdown of the key with its finish callback.
    virtual void Stop(std::string_view key) = 0;
    /// Ends every countdown of the key silently.
    virtual void Kill(std::string_view key) = 0;
    virtual void Pause(std::string_view key) = 0;
    virtual void Resume(std::string_view key) = 0;
    virtual bool IsRunning(std::string_view key) const = 0;
};

} // namespace Quadrel::Core
