#include "Runtime/Console.h"

namespace Runtime::Console {

Event<const ConsoleMessage&>& OnMessage()
{
    // Never destroyed: an exception may still be reported while the process exits.
    static auto* const event = new Event<const ConsoleMessage&>;
    return *event;
}

void Write(LogType type, std::string text, std::string trace) noexcept
{
    thread_local bool writing = false;
    if (std::exchange(writing, true))
        return;
    OnMessage().RaiseGuarded({type, std::move(text), std::move(trace)});
    writing = false;
}

} // namespace Runtime::Console
