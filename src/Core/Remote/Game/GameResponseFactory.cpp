/*
 * Supplies the few handlers that are needed only while the player is at a table, and passes them
 * with any extra commands to the ResponseFactory base.
 */
#include "Core/Remote/Game/GameResponseFactory.h"

#include "Core/Remote/Game/Response/ChatMessageResponseCommand.h"
#include "Core/Remote/Game/Response/DurationBonusResponseCommand.h"
#include "Core/Remote/Game/Response/ServerRestartResponseCommand.h"
#include "Core/Remote/PingResponse.h"

namespace Quadrel::Core {

ResponseCommandMap GameResponseFactory::PrepareCommandMap()
{
    ResponseCommandMap map(64);
    map.emplace(MessageId::ChatMessage, MakeResponseCommand<ChatMessageResponseCommand>);
    // The id and its handler carry different names here; the pairing in this row is what counts.
    map.emplace(MessageId::TimeBonus, MakeResponseCommand<DurationBonusResponseCommand>);
    // MenuResponseFactory registers the same handler, so a restart notice is understood in both
    // contexts.
    map.emplace(MessageId::ServerRestart, MakeResponseCommand<ServerRestartResponseCommand>);
    return map;
}

GameResponseFactory::GameResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                                         std::shared_ptr<ISocketService> socketService,
                                         ResponseCommandMap extraCommands) :
    ResponseFactory(std::move(serviceLocator), std::move(socketService),
                    Merge(PrepareCommandMap(), std::move(extraCommands)))
{}

} // namespace Quadrel::Core
