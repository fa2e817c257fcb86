#pragma once

#include "Packages/CorvaneCore/Net/BasicWebResponse.h"
#include "Packages/CorvaneCore/Net/StoredWebClient.h"
#include "Packages/CorvaneCore/Net/StoredWebRequest.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Net/WebResult.h"

#include <memory>
#include <vector>

namespace Corvane::Testing {

/// A request that completes when the test answers it.
class ScriptedRequest final : public Core::StoredWebRequest
{
public:
    ScriptedRequest(Core::WebMethod method, std::string url, std::optional<std::string> bytes)
    {
        _method = method;
        _url = std::move(url);
        _bytes = std::move(bytes);
    }

    TimeSpan AgeTimeSpan() const override { return {}; }
    std::optional<std::string> Bytes() const override { return _bytes; }
    void SetBytes(std::optional<std::string> bytes) override { _bytes = std::move(bytes); }
    std::optional<std::string> Text() const override { return _bytes; }
    void SetText(std::optional<std::string> text) override { _bytes = std::move(text); }
    bool HoldCompletion() const override { return false; }
    void SetHoldCompletion(bool) override {}
    Task<Core::WebResult> Send() override
    {
        _sent = true;
        return _outcome->GetTask();
    }
    bool HasSent() const override { return _sent; }
    float Progress() const override { return 0; }
    float UploadProgress() const override { return 0; }
    void Dispose() override { Disposed = true; }

    /// A 2xx status succeeds; any other fails as the web layer reports an HTTP error, with the response.
    void Reply(int status, std::optional<std::string> body, Core::WebHeaders headers = {})
    {
        auto response = New<Core::BasicWebResponse>(status, std::move(body), std::nullopt, std::move(headers));
        auto self = std::static_pointer_cast<Core::WebRequestBase>(Self(this));
        if (status >= 200 && status < 300)
            Complete(Core::WebResult(self, response));
        else
            Complete(Core::WebResult(self, response, false, Core::WebError::Status, "HTTP " + std::to_string(status)));
    }
    void Fail(Core::WebError error)
    {
        if (IsAnswered())
            return;
        auto self = std::static_pointer_cast<Core::WebRequestBase>(Self(this));
        Complete(Core::WebResult(self, nullptr, true, error, "failed"));
    }

    bool IsAnswered() const { return !_outcome; }

    bool Disposed = false;

private:
    /// The result holds the request, so the request lets go of its completion before completing it.
    void Complete(Core::WebResult result)
    {
        const TaskCompletionSource<Core::WebResult> outcome = *_outcome;
        _outcome.reset();
        outcome.TrySetResult(std::move(result));
    }

    std::optional<std::string> _bytes;
    bool _sent = false;
    std::optional<TaskCompletionSource<Core::WebResult>> _outcome{std::in_place};
};

/// Hands out scripted requests and keeps them for the test.
class ScriptedWebClient final : public Core::StoredWebClient
{
public:
    std::shared_ptr<Core::WebRequestBase> CreateRequest(std::string, std::optional<Core::WebHeaders>) override
    {
        return nullptr;
    }
    std::shared_ptr<Core::WebRequestBase> CreateRequest(Core::WebMethod method, std::string url,
                                                        std::optional<std::string> payload) override
    {
        auto request = New<ScriptedRequest>(method, std::move(url), std::move(payload));
        Requests.push_back(request);
        return request;
    }
    void Dispose() override {}

    ScriptedRequest& Last() { return *Requests.back(); }

    /// A pending request holds itself through its completion, as a real one does until the network answers; a
    /// test ends by cancelling those it left open.
    void CancelUnanswered()
    {
        for (const auto& request : Requests)
            request->Fail(Core::WebError::Canceled);
    }

    std::vector<std::shared_ptr<ScriptedRequest>> Requests;
};

} // namespace Corvane::Testing
