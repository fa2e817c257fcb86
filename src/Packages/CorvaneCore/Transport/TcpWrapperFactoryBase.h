/*
 * Lets a transport get its connection without knowing the concrete kind; disposal does nothing
 * unless overridden.
 */
#pragma once

#include "Packages/CorvaneCore/Transport/TcpWrapperBase.h"

#include "Runtime/IDisposable.h"

#include <memory>

namespace Corvane::Core {

class TcpWrapperFactoryBase : public IDisposable
{
public:
    virtual std::shared_ptr<TcpWrapperBase> CreateNewTcpClient() = 0;
    void Dispose() override {}
};

} // namespace Corvane::Core
