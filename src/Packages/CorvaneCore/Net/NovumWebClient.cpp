#include "Packages/CorvaneCore/Net/NovumWebClient.h"

#include "Packages/CorvaneCore/Net/NovumWebRequest.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

#include "Platform/Net/Uri.h"

namespace Corvane::Core {

NovumWebClient::NovumWebClient(NetSettings settings, std::shared_ptr<ThreadDispatcherBase> threadDispatcher) :
    _settings(std::move(settings)), _threadDispatcher(std::move(threadDispatcher))
{}

std::shared_ptr<WebRequestBase> NovumWebClient::CreateRequest(WebMethod method, std::string url,
                                                              std::optional<std::string> payload)
{
    if (!Preconditions::False(_disposed, "disposed"))
        return nullptr;
    const auto request =
        New<NovumWebRequest>(GetRewriteHook(), _settings, _threadDispatcher, CreateNovumWebRequestProxy);
    request->SetMethod(method);
    request->SetUrl(std::move(url));
    request->SetBytes(std::move(payload));
    request->SetHoldCompletion(HoldCompletion());
    Detail::ForwardOnce(*this, *request);
    return request;
}

std::shared_ptr<WebRequestBase> NovumWebClient::CreateRequest(std::string url, std::optional<WebHeaders> parameters)
{
    const auto request = CreateRequest(WebMethod::Post, std::move(url), std::nullopt);
    if (!request || !parameters)
        return request;
    request->Parameters = parameters;
    std::string form;
    for (const auto& [name, value] : *parameters) {
        if (!form.empty())
            form += '&';
        form += Platform::Uri::EscapeDataString(name) + "=" + Platform::Uri::EscapeDataString(value);
    }
    request->SetBytes(form);
    request->Headers().Set("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

void NovumWebClient::Dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    OnRequestStarted.Clear();
    OnError.Clear();
    OnSuccess.Clear();
}

} // namespace Corvane::Core
