#pragma once

#include "Platform/Net/Http.h"
#include "Platform/Net/HttpTransfer.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Net/Uri.h"
#include "Runtime/MainLoop.h"
#include "sandbox/State/State.h"
#include "sandbox/Web/MakerApi.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>

namespace Corvane::Ads::Managed::Testing {

/// The sandbox's ad decision engine behind an HTTP client: each request reaches the sandbox in the frame after it was
/// sent, unless the test holds the line, when requests wait (with no time-out) until it releases them or drops them
/// as a process that was killed would.
class SandboxAdEngine final : public Platform::IHttpClient
{
public:
    SandboxAdEngine() : _api(_state, {}) {}

    std::shared_ptr<Platform::HttpTransfer> Send(Platform::HttpRequest request) override
    {
        ++Sent;
        auto transfer = std::make_shared<Platform::HttpTransfer>(Hold ? Runtime::TimeSpan{} : request.Timeout);
        if (Hold) {
            _held.emplace_back(std::move(request), transfer);
        } else {
            Runtime::MainLoop::Post([this, request = std::move(request), transfer] { Answer(request, transfer); });
        }
        return transfer;
    }

    /// Lets the held requests through, oldest first.
    void Release()
    {
        Hold = false;
        auto held = std::exchange(_held, {});
        for (auto& [request, transfer] : held)
            Answer(request, transfer);
    }
    /// Forgets the held requests: nobody will ever answer them.
    void Drop() { _held.clear(); }
    std::size_t HeldCount() const { return _held.size(); }

    Sandbox::MakerApi& Api() { return _api; }

    bool Hold = false;
    int Sent = 0;

private:
    void Answer(const Platform::HttpRequest& request, const std::shared_ptr<Platform::HttpTransfer>& transfer)
    {
        Sandbox::HttpRequest sent;
        sent.Method = request.Method;
        const auto uri = Platform::Uri::TryParse(request.Url).value_or(Platform::Uri{});
        sent.Path = uri.Path.starts_with('/') ? uri.Path.substr(1) : uri.Path;
        for (const auto& [name, value] : request.Headers) {
            std::string lower = name;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            sent.Headers.emplace_back(std::move(lower), value);
        }
        sent.Body = request.Body;
        const Sandbox::HttpReply reply = _api.Handle(sent);
        if (reply.Delay.count() > 0) {
            // A slow engine: the answer arrives once that much stepped time has passed.
            Runtime::MainLoop::Schedule(Runtime::TimeSpan::FromMilliseconds(reply.Delay.count()), [transfer, reply] {
                transfer->Complete(Platform::HttpResponse::Answered(reply.Status, reply.Body));
            });
            return;
        }
        transfer->Complete(Platform::HttpResponse::Answered(reply.Status, reply.Body));
    }

    Sandbox::State _state;
    Sandbox::MakerApi _api;
    std::deque<std::pair<Platform::HttpRequest, std::shared_ptr<Platform::HttpTransfer>>> _held;
};

} // namespace Corvane::Ads::Managed::Testing
