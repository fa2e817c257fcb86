#pragma once

#include "Packages/CorvaneCore/Logging/LoggerBase.h"
#include "Runtime/IDisposable.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Corvane::Core::VLogger {

class LoggerFactoryBase : public IDisposable
{
public:
    void Dispose() override { OnDispose(true); }

    virtual std::shared_ptr<LoggerBase> ForName(const std::string& name) = 0;
    /// The logger named with the type's full name.
    virtual std::shared_ptr<LoggerBase> ForType(const std::type_info& type) { return ForName(FullTypeNameOf(type)); }
    template <class T> std::shared_ptr<LoggerBase> ForType() { return ForType(typeid(T)); }

protected:
    virtual void OnDispose([[maybe_unused]] bool disposing) {}
};

} // namespace Corvane::Core::VLogger
