#pragma once

#include "Core/Service/ApplicationEvents/IJSMessageReceiver.h"
#include "Runtime/Event.h"

#include <string>

namespace Quadrel::Core {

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
