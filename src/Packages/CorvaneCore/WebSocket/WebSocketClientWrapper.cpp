/*
 * Forwards the host client's events to the WebSocketBase events and passes sends and closes down
 * to it. Connect creates the client that the other methods work on; until then, and again after
 * Dispose, _websocket is null and the state reads Closed.
 */
#include "Packages/CorvaneCore/WebSocket/WebSocketClientWrapper.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

#include "Platform/Host/Services.h"
#include "Platform/Net/IWebSocketClientFactory.h"

namespace Corvane::Core {

void WebSocketClientWrapper::Connect(const std::string& url, const std::vector<std::string>& protocols)
{
    if (!Preconditions::NotNullOrEmpty(url, "url"))
        return;
    _websocket = Platform::Get<Platform::IWebSocketClientFactory>().CreateClient();
    // The listeners are attached before the connection starts, so that an early event is not
    // missed. They are registered under this, the key by which Dispose removes them.
    _websocket->OnOpen.AddForEventLifetime(this, [this] { FireOnOpen({}); });
    _websocket->OnText.AddForEventLifetime(
        this, [this](const std::string& text) { FireOnMessage({decltype(WebSocketMessageEvent::Data)::Left(text)}); });
    _websocket->OnBinary.AddForEventLifetime(this, [this](const std::string& bytes) {
        FireOnMessage(
            {decltype(WebSocketMessageEvent::Data)::Right(std::vector<std::uint8_t>(bytes.begin(), bytes.end()))});
    });
    _websocket->OnClose.AddForEventLifetime(this, [this](const Platform::WebSocketClosure& closure) {
        FireOnClose({closure.Code, closure.Reason, closure.WasClean});
    });
    // The library's details of an error are not passed on.
    _websocket->OnError.AddForEventLifetime(this, [this] { FireOnError({}); });
    _websocket->Connect(url, protocols);
}

void WebSocketClientWrapper::Send(const std::string& text)
{
    if (Preconditions::NotNull(_websocket, "websocket"))
        _websocket->SendText(text);
}

void WebSocketClientWrapper::Send(const std::vector<std::uint8_t>& bytes)
{
    if (Preconditions::NotNull(_websocket, "websocket"))
        _websocket->SendBinary(std::string(bytes.begin(), bytes.end()));
}

void WebSocketClientWrapper::Close(std::uint16_t code, const std::string& reason)
{
    if (_websocket)
        _websocket->Close(code, reason);
}

ReadyState WebSocketClientWrapper::GetReadyState() const
{
    // The cast goes by number, so the host's states must count as ReadyState does, from 0 for
    // Connecting to 3 for Closed.
    return _websocket ? static_cast<ReadyState>(_websocket->State()) : ReadyState::Closed;
}

void WebSocketClientWrapper::Dispose()
{
    if (!_websocket)
        return;
    // Detaching comes before Close, so the closure started here raises no OnClose on this object.
    // Clearing the pointer at the end makes a second Dispose do nothing.
    _websocket->OnOpen.RemoveAll(this);
    _websocket->OnText.RemoveAll(this);
    _websocket->OnBinary.RemoveAll(this);
    _websocket->OnClose.RemoveAll(this);
    _websocket->OnError.RemoveAll(this);
    _websocket->Close(1000, "");
    _websocket = nullptr;
}

} // namespace Corvane::Core
