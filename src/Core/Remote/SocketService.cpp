/*
 * Drives connection attempts on the transport client, sends requests through it and hands received
 * messages to the message layer. An attempt is a pending task: Connect creates it, a disconnection
 * while it is pending calls Connect again, and EndAttempt completes it and resets the retry count.
 * Received text goes from OnMessageReceived to Dispatch, where the response factories turn it into
 * a handler and an id for the layer. The layer is held through a handle that is locked for each
 * call, so events are dropped quietly once it is gone.
 */
#include "Core/Remote/SocketService.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/Game/IResponseCommand.h"
#include "Core/Remote/Game/IResponseFactory.h"
#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Remote/ISocketListener.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

#include <algorithm>

namespace Quadrel::Core {

// The set only views its texts, so entries must be literals or other text that lives as long as
// the program.
const std::set<std::string_view>& SocketService::MaskedParameters()
{
    // The web token travels as "deviceToken" and the game-server secret as "secret" in the sign-in request.
    static const std::set<std::string_view> masked{"secret", "deviceToken"};
    return masked;
}

SocketService::SocketService(std::shared_ptr<QuadrelTransportClient> transportClient,
                             std::shared_ptr<IApplicationEventHandler> applicationEvents) :
    _transportClient(std::move(transportClient))
{
    // Without a transport nothing is subscribed; Connect then yields false and the sending and
    // disconnecting calls do nothing.
    if (_transportClient) {
        _transportClient->Connected.AddForEventLifetime(this, &SocketService::TransportClientOnConnected);
        _transportClient->Disconnected.AddForEventLifetime(this, &SocketService::TransportClientOnDisconnected);
        _transportClient->ConnectionFailed.AddForEventLifetime(this, &SocketService::TransportClientOnConnectionFailed);
        _transportClient->MessageReceived.AddForEventLifetime(this, &SocketService::OnMessageReceived);
        _transportClient->PingSent.AddForEventLifetime(this, &SocketService::OnPingSent);
        if (applicationEvents)
            _applicationPause.Add(applicationEvents->ApplicationPause(), _transportClient.get(),
                                  &QuadrelTransportClient::OnApplicationPause);
    }
}

Task<bool> SocketService::Connect(std::vector<GameServer> servers)
{
    // The list is taken only when an attempt starts. Retries, and callers who come while one is
    // pending, share that attempt's task and its list.
    if (!_connectionTask) {
        _gameServers = std::move(servers);
        if (_transportClient) {
            auto list = std::make_shared<Kvr::Network::AvailableServers>();
            for (const GameServer& server : _gameServers)
                list->Add({server.Host, server.Port, server.Tls});
            _transportClient->SetAvailableServers(std::move(list));
        }
    }
    Corvane::Core::MultiPreconditions checks;
    checks.NotNull(_transportClient, "transport");
    // The null test is repeated here because this argument is evaluated even when the check above
    // has failed.
    checks.False(_transportClient && _transportClient->IsConnected(), "TransportClient already connected.", "Method",
                 "Connect");
    if (!checks.IsSuccessful())
        return Task<bool>::FromResult(false);
    if (!_connectionTask)
        _connectionTask.emplace();
    // Taken before the transport connects, since its events may end the attempt inside that call
    // and empty the member.
    const Task<bool> attempt = _connectionTask->GetTask();
    Logger::Info("Connecting to Socket...");
    // A try that the transport refuses while nothing is under way (a list without servers) would never be heard of
    // again; it ends the attempt as a failed connection, unless a failure reported meanwhile has ended it already.
    if (!_transportClient->Connect() && _connectionTask &&
        _transportClient->TransportState() == ConnectionState::Disconnected)
        EndAttempt(false);
    return attempt;
}

void SocketService::Disconnect()
{
    if (_transportClient)
        _transportClient->Disconnect();
}

void SocketService::ForceReconnect()
{
    if (_transportClient && !_transportClient->IsDisposed())
        _transportClient->ForceReconnect();
}

void SocketService::Send(const GameRequest& request)
{
    if (!_transportClient || !_transportClient->IsConnected())
        return;
    _strBuilder.assign(">>> ");
    // Only the logged text is masked; the text sent below carries the real values.
    _strBuilder.append(request.ToString(MaskedParameters()));
    Logger::Info(_strBuilder);
    _transportClient->SendText(request.ToString());
}

void SocketService::SetRemoteLayerListener(std::shared_ptr<ISocketListener> layer)
{
    _remoteLayer = layer;
}

void SocketService::AddResponseFactory(std::shared_ptr<IResponseFactory> factory)
{
    // Duplicates are not filtered: a factory added twice is offered each message twice and needs
    // two removals.
    if (factory)
        _responseFactories.push_back(std::move(factory));
}

void SocketService::RemoveResponseFactory(const IResponseFactory* factory)
{
    const auto found =
        std::ranges::find_if(_responseFactories, [&](const auto& each) { return each.get() == factory; });
    if (found != _responseFactories.end())
        _responseFactories.erase(found);
}

void SocketService::TransportClientOnConnected()
{
    Logger::Info("Socket connection established");
    EndAttempt(true);
    if (const auto layer = _remoteLayer.Lock())
        layer->OnServiceConnected();
}

void SocketService::TransportClientOnDisconnected(const Kvr::Network::DisconnectedEventArgs& args)
{
    Logger::Info("Socket connection disconnected, Reason: {0}, retryCount: {1}", args.Reason, _connectionRetryCount);
    // Counted before the test: the first failure makes it 1 and the fourth 4, which both retry;
    // the fifth makes it 5 and ends the attempt. A drop with no attempt pending is reported at
    // once.
    ++_connectionRetryCount;
    if (_connectionTask && _connectionRetryCount <= MaxRetryCount) {
        Connect(_gameServers);
        return;
    }
    EndAttempt(false);
}

void SocketService::EndAttempt(bool connected)
{
    // Emptied before the result is set, so code that the result sets off sees no attempt under
    // way.
    if (const auto attempt = std::exchange(_connectionTask, std::nullopt))
        attempt->TrySetResult(connected);
    _connectionRetryCount = 0;
    if (connected)
        return;
    // Reached by failed attempts and by drops of a live connection alike; the layer tells them
    // apart by its own connected flag.
    if (const auto layer = _remoteLayer.Lock())
        layer->OnServiceDisconnected();
}

void SocketService::TransportClientOnConnectionFailed()
{
    Logger::Info("Socket connection  failed!");
    if (const auto layer = _remoteLayer.Lock())
        layer->OnServiceConnectionFailed();
}

void SocketService::OnPingSent(DateTime time)
{
    if (const auto layer = _remoteLayer.Lock())
        layer->OnPingSent(time);
}

void SocketService::OnMessageReceived(const QuadrelMessageEventArgs& args)
{
    if (args.Message.empty()) {
        Logger::Error("Invalid message received");
        return;
    }
    Logger::Info("<<< " + args.Message);
    Dispatch(args.Message);
}

void SocketService::Dispatch(const std::string& text)
{
    // A snapshot: a handler may add or remove factories by switching the screen context.
    const std::vector<std::shared_ptr<IResponseFactory>> factories = _responseFactories;
    for (const auto& factory : factories) {
        try {
            int id = 0;
            std::shared_ptr<IResponseCommand> handler;
            // A factory that takes the message does not end the loop, so two factories that both
            // recognise it each cause a call to the layer.
            if (!factory->TryGenerateResponseCommand(text, id, handler))
                continue;
            if (const auto layer = _remoteLayer.Lock())
                layer->OnResponseReceived(std::move(handler), id, text);
        } catch (...) {
            Logger::Error("[SocketService]::OnMessageReceived Exception: {0}", std::current_exception());
        }
    }
}

} // namespace Quadrel::Core
