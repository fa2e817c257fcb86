/*
 * Wires the game-server connection from the transport up to the request service, each part handed
 * to the next as it is built. The transport client is not registered, so other code reaches the
 * link through the socket service or the message layer.
 */
#include "Core/Remote/GameServerConnection.h"

#include "Core/Remote/Game/CommonResponseFactory.h"
#include "Core/Remote/Game/IResponseFactory.h"
#include "Core/Remote/Game/Request/Ping.h"
#include "Core/Remote/RemoteLayer.h"
#include "Core/Remote/SocketService.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/NetworkUILocker/NetworkUILocker.h"
#include "Core/Service/Request/GameServerRequestService.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Platform/Host/Services.h"
#include "Platform/Sdks/ICrashReporter.h"

namespace Quadrel::Core {

void GameServerConnection::Register(const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& master,
                                    const std::shared_ptr<Corvane::Core::ThreadDispatcherBase>& mainThreadDispatcher)
{
    const auto client = New<QuadrelTransportClient>(mainThreadDispatcher, QuadrelTransportClient::GameSettings(),
                                                    Ping::PingRequest(), master->Get<Kvr::Network::IRemoteLogger>());
    const auto socket = New<SocketService>(client, master->Get<IApplicationEventHandler>());
    master->Add<ISocketService>(socket);
    // The factory gets the socket directly as well as the locator, so the socket must exist by
    // now.
    master->Add<IResponseFactory>(std::shared_ptr<IResponseFactory>(New<CommonResponseFactory>(master, socket)));

    const auto locker = New<NetworkUILocker>(master);
    master->Add<INetworkUILocker>(locker);
    const auto layer =
        New<RemoteLayer>(socket, master->Get<ITimingManager>(), Platform::Find<Platform::ICrashReporter>(), locker);
    // The layer needs the socket to be built, so the socket learns of its listener only
    // afterwards, which closes the loop between the two.
    socket->SetRemoteLayerListener(layer);
    master->Add<IRemoteLayer>(layer);
    master->Add<IRequestService>(New<GameServerRequestService>(master));
}

} // namespace Quadrel::Core
