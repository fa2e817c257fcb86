#pragma once

#include "Packages/CorvaneCore/WebSocket/WebSocketBase.h"

#include "Platform/Net/IWebSocketClient.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Core {

/// A connection over the host's WebSocket client.
class WebSocketClientWrapper final : public WebSocketBase
{
public:
    /// Needs a URL; the outcome arrives as `OnOpen`, or as `OnError` and `OnClose`.
    void Connect(const std::string& url, const std::vector<std::string>& protocols) override;
    /// Only while a connection exists.
    void Send(const std::string& text) override;
    void Send(const std::vector<std::uint8_t>& bytes) override;
    void Close(std::uint16_t code, const std::string& reason) override;
    /// `Closed` without a connection.
    ReadyState GetReadyState() const override;
    void Dispose() override;

private:
    std::shared_ptr<Platform::IWebSocketClient> _websocket;
};

} // namespace Corvane::Core
