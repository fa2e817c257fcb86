#pragma once

#include "Platform/Net/IWebSocketClient.h"
#include "Platform/Net/IWebSocketClientFactory.h"

#include <QSslConfiguration>

namespace Platform {

/// Makes WebSocket connections over Qt's client.
class QtWebSocketClientFactory : public IWebSocketClientFactory
{
public:
    explicit QtWebSocketClientFactory(QSslConfiguration tls) : _tls(std::move(tls)) {}

    std::shared_ptr<IWebSocketClient> CreateClient() override;

private:
    QSslConfiguration _tls;
};

} // namespace Platform
