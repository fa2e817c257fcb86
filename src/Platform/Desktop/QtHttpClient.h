/*
 * Declares the HTTP client, which sends all requests through one access manager and gives each the
 * TLS settings passed at construction.
 */
#pragma once

#include "Platform/Net/Http.h"
#include "Platform/Net/HttpTransfer.h"
#include "Platform/Net/IHttpClient.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>

namespace Platform {

/// HTTP over Qt's network access manager.
class QtHttpClient : public IHttpClient
{
public:
    explicit QtHttpClient(QSslConfiguration tls) : _tls(std::move(tls)) {}

    std::shared_ptr<HttpTransfer> Send(HttpRequest request) override;

private:
    QSslConfiguration _tls;
    // Owns the replies, which are destroyed with it.
    QNetworkAccessManager _manager;
};

} // namespace Platform
