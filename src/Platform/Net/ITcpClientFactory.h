/*
 * Hands out TCP clients behind an interface; each serves one connection, so another needs another
 * call.
 */
#pragma once

#include "Platform/Net/ITcpClient.h"
#include "Runtime/Object.h"

#include <memory>

namespace Platform {

class ITcpClientFactory : public virtual Object
{
public:
    virtual std::shared_ptr<ITcpClient> CreateClient(TcpOptions options) = 0;
};

} // namespace Platform
