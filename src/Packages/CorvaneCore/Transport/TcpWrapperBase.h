#pragma once

#include "Runtime/Task.h"

#include <cstddef>
#include <string>

namespace Corvane::Core {

/// The connection under a TCP transport, so that a caller can supply its own (with TLS, or another address family).
class TcpWrapperBase : public virtual Object
{
public:
    virtual bool Connected() const = 0;
    virtual Task<> Connect(std::string host, int port) = 0;
    virtual Task<std::string> Read(std::size_t maxSize) = 0;
    virtual Task<> Write(std::string bytes) = 0;
    virtual void Close() = 0;
};

} // namespace Corvane::Core
