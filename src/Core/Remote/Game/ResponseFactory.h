#pragma once

#include "Core/Remote/Game/IResponseCommand.h"
#include "Core/Remote/Game/IResponseFactory.h"
#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"

#include <functional>
#include <optional>
#include <span>
#include <unordered_map>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class ISocketService;

/// Makes the handler of one id with the locator of the factory's context.
using ResponseCommandMaker = std::function<std::shared_ptr<IResponseCommand>(
    const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>&)>;
using ResponseCommandMap = std::unordered_map<int, ResponseCommandMaker>;

template <class Command>
std::shared_ptr<IResponseCommand>
MakeResponseCommand(const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& locator)
{
    return New<Command>(locator);
}

/// Knows the handlers of a set of message ids and makes each one once, on the first message of its id, then keeps
/// it for as long as the factory lives. Takes part in receiving from construction until `Dispose`.
class ResponseFactory : public IResponseFactory, public IDisposable
{
public:
    /// The id of a text: the digits that follow the first `"command":` (no blank allowed), or 0 when there are none
    /// or they do not fit in 32 bits.
    static int GetCommandId(std::string_view text);

    bool TryGenerateResponseCommand(std::string_view text, int& id,
                                    std::shared_ptr<IResponseCommand>& handler) override;
    void Dispose() override;

    bool Knows(int id) const { return _commandTypeMap.contains(id); }

protected:
    ResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                    std::shared_ptr<ISocketService> socketService, ResponseCommandMap commandMap);

    /// `table` with the handlers of `extra` added; an id in both gets the one of `extra`.
    static ResponseCommandMap Merge(ResponseCommandMap table, ResponseCommandMap extra);

private:
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> _serviceLocator;
    Handle<ISocketService> _socketService;
    ResponseCommandMap _commandTypeMap;
    std::unordered_map<int, std::shared_ptr<IResponseCommand>> _commandInstanceMap;
    bool _disposed = false;
};

} // namespace Quadrel::Core
