/*
 * Finds the handler for a raw message by the command number in its text. Makers come in through
 * the constructor, which also adds the factory to the socket; each handler is made on first use
 * and then reused until the factory goes. Dispose takes the factory off the socket again.
 */
#include "Core/Remote/Game/ResponseFactory.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/ISocketService.h"

#include <charconv>

namespace Quadrel::Core {

ResponseFactory::ResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                                 std::shared_ptr<ISocketService> socketService, ResponseCommandMap commandMap) :
    _serviceLocator(std::move(serviceLocator)), _socketService(std::move(socketService)),
    _commandTypeMap(std::move(commandMap))
{
    _commandInstanceMap.reserve(_commandTypeMap.size());
    if (const auto socket = _socketService.Lock())
        socket->AddResponseFactory(Self(this));
}

// Reads the digits right after the first key, without parsing the JSON: `"command":1004,` gives
// 1004. A missing key, no digit straight after the colon, or a number too large for int gives 0.
int ResponseFactory::GetCommandId(std::string_view text)
{
    constexpr std::string_view key = "\"command\":";
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos)
        return 0;
    const char* const first = text.data() + at + key.size();
    const char* const last = text.data() + text.size();
    const char* end = first;
    while (end != last && *end >= '0' && *end <= '9')
        ++end;
    int id = 0;
    if (end == first || std::from_chars(first, end, id).ec != std::errc())
        return 0;
    return id;
}

bool ResponseFactory::TryGenerateResponseCommand(std::string_view text, int& id,
                                                 std::shared_ptr<IResponseCommand>& handler)
{
    id = 0;
    handler = nullptr;
    try {
        id = GetCommandId(text);
    } catch (const std::exception& e) {
        Logger::Error("OnMessageReceived Exception: \n{0}", e.what());
        return false;
    }
    if (const auto made = _commandInstanceMap.find(id); made != _commandInstanceMap.end()) {
        handler = made->second;
        return true;
    }
    const auto maker = _commandTypeMap.find(id);
    if (maker == _commandTypeMap.end())
        return false;
    handler = maker->second(_serviceLocator);
    if (!handler)
        return false;
    // Only a handler that was really made is kept, so after a null result the next message of that
    // id tries the maker again.
    _commandInstanceMap.try_emplace(id, handler);
    return true;
}

void ResponseFactory::Dispose()
{
    // The exchange lets only the first call through, so disposing twice is harmless.
    if (std::exchange(_disposed, true))
        return;
    if (const auto socket = _socketService.Lock())
        socket->RemoveResponseFactory(this);
}

ResponseCommandMap ResponseFactory::Merge(ResponseCommandMap table, ResponseCommandMap extra)
{
    // Indexing adds a new id and overwrites an existing one, so `extra` wins.
    for (auto& [id, maker] : extra)
        table[id] = std::move(maker);
    return table;
}

} // namespace Quadrel::Core
