/*
 * Adapts the host's HTTP client to the proxy interface that an attempt drives. Address, headers,
 * body and time limit are gathered first; Send then hands them to the client and keeps the
 * transfer, from which the answer is read. Completion can be subscribed to only after Send.
 */
#include "Packages/CorvaneCore/Net/NovumWebRequestProxy.h"

#include "Packages/CorvaneCore/Net/INovumWebRequestProxy.h"

#include "Platform/Host/Services.h"
#include "Platform/Net/HttpTransfer.h"
#include "Platform/Net/IHttpClient.h"

namespace Corvane::Core {

NovumWebRequestProxy::NovumWebRequestProxy(std::shared_ptr<Platform::IHttpClient> client) : _client(std::move(client))
{}

std::unique_ptr<INovumWebRequestProxy> NovumWebRequestProxy::CreateProxy()
{
    return std::make_unique<NovumWebRequestProxy>(Platform::Find<Platform::IHttpClient>());
}

void NovumWebRequestProxy::InitializeNovumWebRequestProxy(std::string url, std::string method)
{
    _request.Url = std::move(url);
    _request.Method = std::move(method);
}

void NovumWebRequestProxy::SetRequestHeader(std::string name, std::string value)
{
    _request.Headers.emplace_back(std::move(name), std::move(value));
}

// The time limit is copied into the request here, so a later SetTimeout changes what IsTimedOut
// compares with but not the request already sent.
void NovumWebRequestProxy::Send()
{
    _isSent = true;
    _sendDateTime = DateTime::UtcNow();
    _request.Timeout = _timeout;
    // Without a client, a transfer that has already failed takes its place, so callers see an
    // ordinary finished request.
    if (!_client) {
        _transfer = New<Platform::HttpTransfer>(TimeSpan::Zero());
        _transfer->Complete(Platform::HttpResponse::Failed(Platform::HttpError::Unknown));
        return;
    }
    _transfer = _client->Send(_request);
}

// Before Send there is no transfer, and the callback is dropped without being called.
void NovumWebRequestProxy::WhenDone(std::function<void()> onDone)
{
    if (_transfer)
        _transfer->Completion().Callback([onDone = std::move(onDone)] { onDone(); });
}

NovumWebRequestError NovumWebRequestProxy::RequestError() const
{
    if (!IsDone())
        return NovumWebRequestError::Unknown;
    const Platform::HttpError error = _transfer->Response().Error;
    // The cast relies on both enumerations using the same numbers for the same errors; only None
    // is translated by hand.
    return error == Platform::HttpError::None ? NovumWebRequestError::OK : static_cast<NovumWebRequestError>(error);
}

WebHeaders NovumWebRequestProxy::GetResponseHeaders() const
{
    WebHeaders headers;
    if (IsDone())
        for (const auto& [name, value] : _transfer->Response().Headers)
            headers.Set(name, value);
    return headers;
}

// Needs the limit to have passed as well as the client's own text. With a limit of 30 seconds, a
// "Request timeout" seen at 29.9 seconds gives false here. Limits below one second count as none.
bool NovumWebRequestProxy::IsTimedOut() const
{
    return _isSent && _timeout >= TimeSpan::FromSeconds(1) && DateTime::UtcNow() - _sendDateTime > _timeout &&
           IsDone() && Error() == "Request timeout";
}

void NovumWebRequestProxy::Dispose()
{
    if (_transfer)
        _transfer->Abort();
}

} // namespace Corvane::Core
