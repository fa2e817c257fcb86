#pragma once

#include "ClientLink.h"

#include <memory>
#include <string>

namespace Sandbox {

/// Receives the traffic of the accepted connections; it is called from `Poll`, on the caller's thread.
class ILinkListener
{
public:
    virtual ~ILinkListener() = default;

    virtual void OnConnected(const std::shared_ptr<IClientLink>& link) = 0;
    virtual void OnMessage(const std::shared_ptr<IClientLink>& link, const std::string& text) = 0;
    virtual void OnDisconnected(const std::shared_ptr<IClientLink>& link) = 0;
};

} // namespace Sandbox
