#pragma once

#include "Runtime/Object.h"

#include <string>

namespace Quadrel::Core {

/// Samples the frame rate and logs its average; the view layer implements it over a label and the frame callback.
class IFpsLoggerBehaviour : public virtual Runtime::Object
{
public:
    virtual void StartFpsSnapsWithInterval(float interval) = 0;
    virtual void LogFpsAverage(const std::string& loggerTag) = 0;
};

} // namespace Quadrel::Core
