/*
 * Lets a std::function answer a Qt signal named by string, through a relay object that the sender
 * owns as its child.
 */
#include "Engine/Text/SignalRelay.h"

#include "Runtime/Exception.h"

namespace Quadrel::Engine {

SignalRelay* SignalRelay::Connect(QObject& sender, const char* signal, std::function<void()> action)
{
    auto* relay = new SignalRelay(sender, std::move(action));
    if (!QObject::connect(&sender, signal, relay, SLOT(Relay()))) {
        delete relay;
        // SIGNAL() puts a digit before the name, which + 1 leaves out of the message.
        throw Runtime::ArgumentException(std::string("The item has no signal ") + (signal + 1));
    }
    return relay;
}

void SignalRelay::Relay()
{
    if (_action)
        _action();
}

} // namespace Quadrel::Engine
