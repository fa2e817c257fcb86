#pragma once

#include <functional>
#include <string>

/// Text messages from native plug-ins to a named receiver in the game.
namespace Platform::NativeMessages {

using Receiver = std::function<void(const std::string& message)>;

/// Gives a method of a named object its receiver, replacing any earlier one. Main thread only.
void Register(const std::string& objectName, const std::string& method, Receiver receiver);
/// Removes every method of the object. Main thread only.
void Unregister(const std::string& objectName);

/// Callable from any thread. The message is delivered on the main thread in a later frame, in sending order; one that
/// nobody receives is reported and dropped.
void Send(std::string objectName, std::string method, std::string message);

} // namespace Platform::NativeMessages
