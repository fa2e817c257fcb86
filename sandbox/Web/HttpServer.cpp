#include "sandbox/Web/HttpServer.h"

#include "Runtime/Console.h"
#include "Runtime/Exception.h"
#include "Runtime/Strings.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Sandbox {
namespace {

/// Bodies above this are refused before a handler sees them; the client sends nothing near it.
constexpr std::size_t MaxBodyBytes = 8 << 20;
constexpr std::chrono::seconds ReadTimeout{5};
constexpr std::chrono::seconds StartTimeout{5};
constexpr const char* LoopbackAddress = "127.0.0.1";

HttpRequest Convert(const httplib::Request& request)
{
    HttpRequest converted;
    converted.Method = request.method;
    converted.Path = request.path;
    const auto question = request.target.find('?');
    if (question != std::string::npos)
        converted.Query = ParseForm(std::string_view(request.target).substr(question + 1));
    for (const auto& [name, value] : request.headers)
        converted.Headers.emplace_back(ToLower(name), value);
    converted.Body = request.body;
#ifdef CPPHTTPLIB_ZLIB_SUPPORT
    // The library unzips such bodies itself, and refuses them when they are not gzip.
    converted.Unzipped = request.get_header_value("Content-Encoding") == "gzip";
#endif
    converted.ReadForm();
    return converted;
}

} // namespace

struct HttpServer::Impl
{
    httplib::Server Server;
    std::thread Thread;
    /// Ends the delays of the replies in hand when the server stops.
    std::mutex Mutex;
    std::condition_variable Stopping;
    bool Stopped = false;
};

HttpServer::HttpServer(std::string name, Handler handler) : _name(std::move(name)), _handler(std::move(handler)) {}

HttpServer::~HttpServer()
{
    Stop();
}

int HttpServer::Start(int port)
{
    Stop();
    _impl = std::make_unique<Impl>();
    auto& server = _impl->Server;
    server.set_payload_max_length(MaxBodyBytes);
    server.set_read_timeout(ReadTimeout);
    auto serve = [this, impl = _impl.get()](const httplib::Request& request, httplib::Response& response) {
        auto converted = Convert(request);
        HttpReply reply;
        try {
            reply = _handler(converted);
        } catch (const std::exception& error) {
            Console::Error(_name + ": " + converted.Method + " " + converted.Path + " failed: " + error.what());
            reply = HttpReply::Text("Internal error", 500);
        }
        if (reply.Delay.count() > 0) {
            std::unique_lock lock(impl->Mutex);
            impl->Stopping.wait_for(lock, reply.Delay, [impl] { return impl->Stopped; });
        }
        response.status = reply.Status;
        for (const auto& [header, value] : reply.Headers)
            response.set_header(header, value);
        response.set_content(reply.Body, reply.ContentType.c_str());
    };
    // Every path and method goes to the one handler, which routes it.
    server.Get(".*", serve);
    server.Post(".*", serve);
    server.Put(".*", serve);
    server.Delete(".*", serve);
    server.Patch(".*", serve);

    if (port == 0)
        _port = server.bind_to_any_port(LoopbackAddress);
    else
        _port = server.bind_to_port(LoopbackAddress, port) ? port : -1;
    if (_port <= 0) {
        _impl.reset();
        throw IoException(_name + " cannot listen on " + LoopbackAddress + ":" + std::to_string(port));
    }
    _impl->Thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop that comes before the loop runs would be lost and leave the loop running for ever, so the server is
    // returned only once it is listening.
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server.is_running()) {
        Stop();
        throw IoException(_name + " did not start listening on " + LoopbackAddress + ":" + std::to_string(_port));
    }
    return _port;
}

void HttpServer::Stop()
{
    if (!_impl)
        return;
    {
        const std::scoped_lock lock(_impl->Mutex);
        _impl->Stopped = true;
    }
    _impl->Stopping.notify_all();
    _impl->Server.stop();
    if (_impl->Thread.joinable())
        _impl->Thread.join();
    _impl.reset();
}

} // namespace Sandbox
