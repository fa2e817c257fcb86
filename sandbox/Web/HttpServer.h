#pragma once

#include "sandbox/Web/HttpExchange.h"

#include <functional>
#include <memory>
#include <string>

namespace Sandbox {

/// Serves HTTP on the loopback interface alone, handing each request to one handler on the server's own threads. A
/// handler that throws answers 500; a request that cannot be read never reaches it.
class HttpServer
{
public:
    using Handler = std::function<HttpReply(HttpRequest&)>;

    HttpServer(std::string name, Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Binds 127.0.0.1 on the port, or on a free one for 0, and starts serving. Returns the port; throws
    /// `IoException` when it cannot bind.
    int Start(int port = 0);
    /// Waits for the requests in hand to end; a reply that waits out its delay is sent at once. Also done by the
    /// destructor.
    void Stop();

    int Port() const { return _port; }
    const std::string& Name() const { return _name; }

private:
    struct Impl;

    std::string _name;
    Handler _handler;
    std::unique_ptr<Impl> _impl;
    int _port = 0;
};

} // namespace Sandbox
