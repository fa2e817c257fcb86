/*
 * Lets callers start frame-rate sampling through an interface while the sampler that does the work
 * is supplied separately.
 */
#pragma once

#include "Core/Logging/IFpsLoggerBehaviour.h"
#include "Runtime/Object.h"

#include <memory>

namespace Quadrel::Core {

class IFpsLogger : public virtual Runtime::Object
{
public:
    virtual void SetLogger(std::shared_ptr<IFpsLoggerBehaviour> logger) = 0;
    virtual void StartFpsSnapsWithInterval(float interval) = 0;
};

} // namespace Quadrel::Core
