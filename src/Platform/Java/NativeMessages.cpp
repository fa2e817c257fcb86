#include "Platform/Java/NativeMessages.h"

#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

#include <map>

namespace Platform::NativeMessages {

namespace {

struct Receivers
{
    std::map<std::pair<std::string, std::string>, Receiver> ByObjectAndMethod;
};

auto& Table()
{
    return RunScoped<Receivers>().ByObjectAndMethod;
}

} // namespace

void Register(const std::string& objectName, const std::string& method, Receiver receiver)
{
    Table()[{objectName, method}] = std::move(receiver);
}

void Unregister(const std::string& objectName)
{
    std::erase_if(Table(), [&](const auto& entry) { return entry.first.first == objectName; });
}

void Send(std::string objectName, std::string method, std::string message)
{
    MainLoop::Post([address = std::pair(std::move(objectName), std::move(method)), message = std::move(message)] {
        const auto found = Table().find(address);
        if (found == Table().end()) {
            Console::Warning("Nobody receives the native message " + address.first + "." + address.second + ".");
            return;
        }
        const Receiver receiver = found->second; // a copy, because it may unregister itself
        receiver(message);
    });
}

} // namespace Platform::NativeMessages
