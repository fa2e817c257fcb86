#pragma once

#include <memory>

namespace Corvane::Core {
class ThreadDispatcherBase;
}

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

/// Builds the game-server connection at start-up, in the order its parts need each other, and registers it in the
/// master context: the socket service with the common replies, the network UI lock, the message layer and the
/// request service. Takes the application events and the timing manager from the locator, and the crash reporter
/// from the host when it has one.
class GameServerConnection
{
public:
    GameServerConnection() = delete;

    static void Register(const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& master,
                         const std::shared_ptr<Corvane::Core::ThreadDispatcherBase>& mainThreadDispatcher);
};

} // namespace Quadrel::Core
