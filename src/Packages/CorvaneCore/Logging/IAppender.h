#pragma once

#include "Packages/CorvaneCore/Logging/LogLevel.h"

#include "Runtime/Object.h"

#include <exception>
#include <string>

namespace Corvane::Core::VLogger {

/// An output that log entries are written to, registered under a key in `Config`.
class IAppender : public virtual Object
{
public:
    virtual void WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                              const std::exception_ptr& exception) = 0;
};

} // namespace Corvane::Core::VLogger
