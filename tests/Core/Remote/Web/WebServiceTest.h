/*
 * Runs the web service and its client for real over a scripted HTTP client, so a test can read
 * back the exact request that was sent. Send hands a request to the service and turns its two
 * callbacks into one pair of optionals, running the loop's frames until either is filled.
 */
#pragma once

#include "Core/Remote/Web/WebService.h"
#include "Packages/CorvaneCore/Net/NovumWebClient.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Platform/Host/Services.h"
#include "Platform/Net/IHttpClient.h"
#include "Support/FakeHttpClient.h"
#include "Support/LoopTest.h"

#include <optional>

/// A web service over the kit's client over a scripted HTTP client, at "https://api.test", build 120.
class WebServiceTest : public LoopTest
{
protected:
    static constexpr int Build = 120;

    // The body runs after the member initialisers, so _http already exists here, and the client
    // and service were built before this registration.
    WebServiceTest() { Platform::Provide<Platform::IHttpClient>(_http); }

    /// Sends and runs frames until one callback came; the reply or the error.
    template <class T>
    std::pair<std::optional<T>, std::optional<Quadrel::Core::WebError>>
    Send(std::shared_ptr<Quadrel::Core::WebRequest> request)
    {
        std::optional<T> reply;
        std::optional<Quadrel::Core::WebError> error;
        _service->SendRequest<T>(
            std::move(request), [&](T record) { reply = std::move(record); },
            [&](Quadrel::Core::WebError failure) { error = std::move(failure); });
        // The callbacks write to locals by reference, so this wait must not end before one of them
        // has run.
        RunUntil([&] { return reply || error; });
        return {std::move(reply), std::move(error)};
    }

    // Declaration order matters from here on: _client is built from _dispatcher, and _service from
    // _client.
    std::shared_ptr<FakeHttpClient> _http = New<FakeHttpClient>();
    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> _dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    std::shared_ptr<Corvane::Core::NovumWebClient> _client = New<Corvane::Core::NovumWebClient>(
        Corvane::Core::NetSettings::Builder().MaxInternalErrorRetries(0).Build(), _dispatcher);
    std::shared_ptr<Quadrel::Core::WebService> _service =
        New<Quadrel::Core::WebService>(_client, Quadrel::Core::WebClientInfo{.BuildNumber = Build}, "https://api.test");
};
