#pragma once

#include "Runtime/Event.h"

#include <string>

namespace Quadrel::Core {

/// Text messages that the hosting page sends to the app, as an event. Main thread only.
class IJSMessageReceiver : public virtual Object
{
public:
    virtual Event<std::string>& MessageReceive() = 0;
};

/// Raises each delivered message to the subscribers, in the order in which they subscribed.
class MonoJSMessageReceiver final : public IJSMessageReceiver
{
public:
    Event<std::string>& MessageReceive() override { return _messageReceive; }
    /// Where the host delivers a message.
    void ReceiveMessage(const std::string& message) { _messageReceive.Raise(message); }

private:
    Event<std::string> _messageReceive;
};

} // namespace Quadrel::Core
