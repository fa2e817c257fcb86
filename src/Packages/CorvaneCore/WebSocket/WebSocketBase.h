#pragma once

#include "Packages/CorvaneCore/Util/Either.h"
#include "Runtime/IDisposable.h"

#include "Runtime/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Core {

enum class ReadyState : std::uint16_t { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };
QUADREL_ENUM(ReadyState, Connecting, Open, Closing, Closed)

struct WebSocketOpenEvent
{};

struct WebSocketErrorEvent
{};

struct WebSocketMessageEvent
{
    /// A text message on the left, a binary one on the right.
    Either<std::string, std::vector<std::uint8_t>> Data;
};

struct WebSocketCloseEvent
{
    std::uint16_t Code;
    std::string Reason;
    bool WasClean;
};

/// A WebSocket client connection: connect to a URL, send text or binary messages, close with a code and a reason.
/// The notifications arrive on whatever thread the client library uses; listeners marshal as they need.
class WebSocketBase : public IDisposable
{
public:
    Event<WebSocketBase&, const WebSocketOpenEvent&> OnOpen;
    Event<WebSocketBase&, const WebSocketMessageEvent&> OnMessage;
    Event<WebSocketBase&, const WebSocketCloseEvent&> OnClose;
    Event<WebSocketBase&, const WebSocketErrorEvent&> OnError;

    virtual void Connect(const std::string& url, const std::vector<std::string>& protocols) = 0;
    virtual void Send(const std::string& text) = 0;
    virtual void Send(const std::vector<std::uint8_t>& bytes) = 0;
    virtual void Close(std::uint16_t code, const std::string& reason) = 0;
    virtual ReadyState GetReadyState() const = 0;

protected:
    void FireOnOpen(const WebSocketOpenEvent& args) { Fire(OnOpen, args); }
    void FireOnMessage(const WebSocketMessageEvent& args) { Fire(OnMessage, args); }
    void FireOnClose(const WebSocketCloseEvent& args) { Fire(OnClose, args); }
    void FireOnError(const WebSocketErrorEvent& args) { Fire(OnError, args); }

private:
    template <class Args> void Fire(Event<WebSocketBase&, const Args&>& event, const Args& args)
    {
        if (event.HasListeners())
            event.Raise(*this, args);
    }
};

} // namespace Corvane::Core
