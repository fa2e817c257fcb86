#pragma once

#include <string>

namespace Sandbox {

/// One client's connection as the server sees it: whole messages out, and a way to hang up.
class IClientLink
{
public:
    virtual ~IClientLink() = default;

    /// One message; the link adds the frame's zero byte.
    virtual void Send(const std::string& text) = 0;
    virtual void Close() = 0;
};

} // namespace Sandbox
