#pragma once

#include "Platform/Net/ITcpClient.h"
#include "Platform/Net/ITcpClientFactory.h"

#include <QSslConfiguration>

namespace Platform {

/// Makes TCP connections over Qt's sockets.
class QtTcpClientFactory : public ITcpClientFactory
{
public:
    explicit QtTcpClientFactory(QSslConfiguration tls) : _tls(std::move(tls)) {}

    std::shared_ptr<ITcpClient> CreateClient(TcpOptions options) override;

private:
    QSslConfiguration _tls;
};

} // namespace Platform
