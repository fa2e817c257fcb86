#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/Task.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class IResponseCommand;

/// What the socket service hands up: connection events and every identified message with its handler.
class ISocketListener : public virtual Object
{
public:
    virtual void OnResponseReceived(std::shared_ptr<IResponseCommand> handler, int id, std::string text) = 0;
    virtual void OnServiceConnected() = 0;
    virtual void OnServiceDisconnected() = 0;
    virtual void OnServiceConnectionFailed() = 0;
    virtual void OnPingSent(DateTime time) = 0;
};

} // namespace Quadrel::Core
