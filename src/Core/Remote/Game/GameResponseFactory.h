/*
 * Declares the factory that adds the table-only messages to those of the common factory while a
 * table context lives.
 */
#pragma once

#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/ResponseFactory.h"

#include <array>

namespace Quadrel::Core {

/// The ids understood at a table.
class GameResponseFactory final : public ResponseFactory
{
public:
    // Holds the same three ids as the map; change both together, and the size with them.
    static constexpr std::array<int, 3> CommandIds{MessageId::TimeBonus, MessageId::ChatMessage,
                                                   MessageId::ServerRestart};

    GameResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                        std::shared_ptr<ISocketService> socketService, ResponseCommandMap extraCommands = {});

    static ResponseCommandMap PrepareCommandMap();
};

} // namespace Quadrel::Core
