#include "Packages/CorvaneCore/Net/NetStatus.h"

#include "Packages/CorvaneCore/Net/NetStatusCommon.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Net/WebResult.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Tasks/VTaskExtensions.h"

#include "Runtime/Event.h"
#include "Runtime/Strings.h"

#include <arpa/inet.h>
#include <netdb.h>

namespace Corvane::Core {

NetStatus::NetStatus(std::shared_ptr<WebClientBase> webClient, std::shared_ptr<ThreadDispatcherBase> threadDispatcher,
                     NetSettings settings) : NetStatusCommon(std::move(settings), threadDispatcher)
{
    if (!Preconditions::NotNull(webClient, "webClient") ||
        !Preconditions::NotNull(threadDispatcher, "threadDispatcher"))
        return;
    _webClient = std::move(webClient);
    _outcomes.Add(_webClient->OnError, this, &NetStatus::HandleOnError);
    _outcomes.Add(_webClient->OnSuccess, this, &NetStatus::HandleOnSuccess);
    _outcomes.Add(_webClient->OnRequestStarted, this, &NetStatus::HandleOnRequestStarted);
    _testConnectUrl = Format("https://{0}/", ToUpper(Settings.ActiveCheckUrl()));
}

void NetStatus::HandleOnRequestStarted(const WebRequestEventArgs& args)
{
    if (args.Request)
        NotifyRequestStarted(args.Request->TimeoutTimeSpan());
}

void NetStatus::HandleOnSuccess(const WebRequestEventArgs& args)
{
    NotifyRequestSuccess(args);
}

void NetStatus::HandleOnError(const WebRequestEventArgs& args)
{
    if (args.Result && !args.Result->PeekSuccessful()) {
        const WebError kind = args.Result->Kind();
        const ErrorInfoPtr error = args.Result->ErrorInfo();
        const std::string message = error ? error->Message() : std::string();
        const bool connectivity =
            kind == WebError::SslError || kind == WebError::ProgressTimeout || kind == WebError::Timeout ||
            kind == WebError::NoDns || kind == WebError::NoInternet ||
            (kind == WebError::UnknownError &&
             (Contains(message, "Cannot connect to destination host") || Contains(message, "No Internet Connection")));
        if (connectivity) {
            NotifyRequestError();
            return;
        }
    }
    NotifyRequestSuccess(args);
}

Task<> NetStatus::ActiveCheck()
{
    if (IsDisposed()) {
        SetIsOnline(false);
        return Task<>::Completed();
    }
    const std::shared_ptr<WebRequestBase> request =
        _webClient ? _webClient->CreateRequest(_testConnectUrl, std::nullopt) : nullptr;
    if (!request) {
        SetIsOnline(false);
        return Task<>::Completed();
    }
    request->SetMethod(WebMethod::Get);
    request->SetTimeoutTimeSpan(Settings.ActiveCheckTimeoutTimeSpan());
    return request->Send().Callback([self = Self(this), request](const Task<WebResult>& sent) {
        request->Dispose();
        bool reachable = false;
        if (sent.IsSucceeded()) {
            const WebResult& result = sent.Result();
            const HtmlStatus status = result.Response() ? result.Response()->GetHtmlStatus() : HtmlStatus::Undefined;
            reachable =
                result.IsSuccessful() && result.Response() && (status == HtmlStatus::Ok || status == HtmlStatus::Empty);
        }
        self->SetIsOnline(!self->IsDisposed() && reachable && !self->ForceFailPeriodicCheck);
    });
}

void NetStatus::Dispose(bool disposing)
{
    if (IsDisposed())
        return;
    SetIsOnline(false);
    NetStatusCommon::Dispose(disposing);
    if (disposing)
        _outcomes.Clear();
}

} // namespace Corvane::Core
