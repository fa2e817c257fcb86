/*
 * Sets the contract of a WebSocket connection: orders go out through the virtual methods, and what
 * happens comes back through the events, with text and binary messages kept apart.
 */
#pragma once

#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

enum class WebSocketState { Connecting, Open, Closing, Closed };

// Starts as an unclean closure with code 0 and no reason, until it is filled in.
struct WebSocketClosure
{
    std::uint16_t Code = 0;
    std::string Reason;
    bool WasClean = false;
};

/// One WebSocket connection, on the main thread. A failed connect raises `OnError` and then `OnClose`.
class IWebSocketClient : public virtual Object
{
public:
    virtual void Connect(const std::string& url, const std::vector<std::string>& protocols) = 0;
    virtual void SendText(const std::string& text) = 0;
    virtual void SendBinary(const std::string& bytes) = 0;
    virtual void Close(std::uint16_t code, const std::string& reason) = 0;
    virtual WebSocketState State() const = 0;

    Event<> OnOpen;
    Event<std::string> OnText;
    Event<std::string> OnBinary;
    Event<WebSocketClosure> OnClose;
    Event<std::string> OnError;
};

} // namespace Platform
