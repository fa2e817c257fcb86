#include "Packages/CorvaneServices/Common/ServiceClient.h"

#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Net/WebResult.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Tasks/VTaskExtensions.h"

#include "Platform/Crypto/Encoding.h"

#include "Runtime/Strings.h"

namespace Corvane::Services {

using Core::Preconditions;
using Core::WebMethod;

std::shared_ptr<ServiceClient> ServiceClient::Create(std::shared_ptr<Core::WebClientBase> webClient,
                                                     std::shared_ptr<ServicesSettings> settings,
                                                     std::shared_ptr<Core::DeviceInfoBase> deviceInfo)
{
    auto client = New<ServiceClient>(std::move(webClient), std::move(settings), std::move(deviceInfo));
    const std::weak_ptr<ServiceClient> self = client;
    client->_untilDisposed.Add(client->Ready(), [self] {
        if (const auto me = self.lock())
            me->OnReady();
    });
    return client;
}

ServiceClient::ServiceClient(std::shared_ptr<Core::WebClientBase> webClient, std::shared_ptr<ServicesSettings> settings,
                             std::shared_ptr<Core::DeviceInfoBase> deviceInfo) : _deviceInfo(std::move(deviceInfo))
{
    Core::MultiPreconditions checks;
    checks.NotNull(webClient, "webClient");
    checks.NotNull(settings, "settings");
    if (checks.IsSuccessful()) {
        _webClient = std::move(webClient);
        _settings = std::move(settings);
    }
}

std::shared_ptr<ServicesSettings> ServiceClient::Settings() const
{
    return IsDisposed() ? nullptr : _settings;
}

void ServiceClient::Dispose()
{
    if (!_clientDisposed) {
        _clientDisposed = true;
        _untilDisposed.Clear();
    }
    ServiceClientCommon::Dispose();
}

void ServiceClient::OnReady()
{
    _sessionValid = true;
    _sessionRestoredRequestNumber = _currentRequestNumber;
}

Task<ServiceTextResult> ServiceClient::DoRequest(std::string path, WebMethod method, std::optional<std::string> text,
                                                 std::shared_ptr<ServiceSession> session,
                                                 std::shared_ptr<ServicesSettings> settings,
                                                 std::optional<Core::WebHeaders> headers)
{
    Core::WebHeaders sent = headers ? std::move(*headers) : Core::WebHeaders();
    const auto& appSettings = settings ? settings : _settings;
    if (appSettings)
        sent.Set("app-id", appSettings->CorvaneAppId().value_or(""));
    if (IsInternalAuth())
        sent.Set("auth-type", "app");
    const bool overridden = session != nullptr;
    const std::shared_ptr<ServiceSession> used = overridden ? std::move(session) : Session();
    if (used && used->HasToken() && !IsInternalAuth()) {
        sent.Set("Authorization", "token " + used->Token());
        sent.Set("network-id", std::to_string(used->Snid().Value()));
    }
    const std::int32_t requestNumber = _currentRequestNumber;
    const std::weak_ptr<ServiceClient> self = Self(this);
    return DoSimpleRequest(std::move(path), method, std::move(text), std::move(sent), std::move(settings))
        .Then([self, requestNumber, overridden](const ServiceTextResult& result) {
            if (const auto client = self.lock())
                client->CheckSessionExpiry(result, requestNumber, overridden);
            return result;
        });
}

void ServiceClient::CheckSessionExpiry(const ServiceTextResult& result, std::int32_t requestNumber,
                                       bool sessionOverridden)
{
    // A reply to a request sent before the current session became ready says nothing about that session.
    if (sessionOverridden || !_sessionValid || requestNumber < _sessionRestoredRequestNumber || !result.Response() ||
        result.Response()->Status() != 403)
        return;
    const PbrError error = PbrErrorUtils::GetPbrError(*result.Response());
    const std::string message = result.Response()->GetHeader(ResponseErrorMessage).value_or("");
    const bool expired = error == PbrError::AuthExpired || error == PbrError::AuthInvalidated ||
                         error == PbrError::NetworkTokenInvalid ||
                         (error == PbrError::AuthException && Runtime::EqualsIgnoreCase(message, VyisAccountNotFound));
    if (!expired)
        return;
    _sessionValid = false;
    RaiseSessionExpired();
    _authenticationFailed.RaiseGuarded(AuthenticationFailedEventArgs(error, message));
}

Task<ServiceTextResult> ServiceClient::DoSimpleRequest(std::string path, WebMethod method,
                                                       std::optional<std::string> text,
                                                       std::optional<Core::WebHeaders> headers,
                                                       std::shared_ptr<ServicesSettings> settings)
{
    const std::shared_ptr<ServicesSettings> used = settings ? std::move(settings) : _settings;
    if (!_webClient || !used)
        return Task<ServiceTextResult>::FromResult(ServiceTextResult(
            TransportError::PreconditionFailed, nullptr, nullptr, "Service Client is not configured", nullptr, false));
    if (!path.empty() && path.front() == '/')
        path.erase(0, 1);

    std::optional<std::string> body = method == WebMethod::Get ? std::nullopt : std::move(text);
    bool compressed = false;
    if (body && used->MinimumCompressionLength() && body->size() >= *used->MinimumCompressionLength()) {
        std::string gzipped = Platform::Gzip(*body);
        if (gzipped.size() < body->size()) {
            body = std::move(gzipped);
            compressed = true;
        }
    }
    const bool hasBody = body.has_value();
    const std::shared_ptr<Core::WebRequestBase> request =
        _webClient->CreateRequest(method, used->CorvaneServiceUrl() + path, std::move(body));
    if (!request)
        return Task<ServiceTextResult>::FromResult(
            ServiceTextResult(TransportError::InternalError, nullptr, nullptr, "Web request error.", nullptr, false));

    Core::WebHeaders& sent = request->Headers();
    if (hasBody)
        sent.Set("Content-Type", "application/json");
    if (headers)
        for (const auto& [name, value] : *headers)
            sent.Set(name, value);
    if (compressed)
        sent.Set("Content-Encoding", "gzip");
    if (!sent.Contains("app-id"))
        sent.Set("app-id", used->CorvaneAppId().value_or(""));
    if (_deviceInfo)
        sent.Set("client-id", std::to_string(_deviceInfo->ClientId().Value()));
    if (VtAppLoadId())
        sent.Set("Vt-App-Load-Id", std::to_string(*VtAppLoadId()));
    ++_currentRequestNumber;
    request->SetTimeoutExcludesPreparationTasks(used->TimeoutExcludesPreparationTasks());

    // Null bodies are judged by the client's own settings, not by a call's override.
    const bool allowNull = _settings && _settings->AllowNullHttpResponses();
    const TaskCompletionSource<ServiceTextResult> answer;
    const Task<Core::WebResult> sending = request->Send();
    // The timed wait's own task only repeats the outcome that `answer` already carries.
    static_cast<void>(Core::CallbackWithTimeout(
        sending,
        [answer, request, allowNull](const Task<Core::WebResult>& done, bool timedOut) {
            if (timedOut) {
                answer.TrySetResult(
                    ServiceTextResult(TransportError::Timeout, request, nullptr, std::nullopt, nullptr, true));
                return;
            }
            if (done.IsFaulted()) {
                answer.TrySetException(done.Errors());
                return;
            }
            if (done.IsCanceled()) {
                answer.TrySetResult(ServiceTextResult(TransportError::Unknown, request, nullptr,
                                                      "Web request canceled.", nullptr, false));
                return;
            }
            const Core::WebResult& web = done.Result();
            const auto& response = web.Response();
            if (web.IsSuccessful() && ((response && response->Text()) || allowNull)) {
                answer.TrySetResult(ServiceTextResult(response ? response->Text() : std::nullopt, request, response));
                return;
            }
            answer.TrySetResult(ServiceTextResult(
                TransportError::InternalError, request, response,
                web.IsSuccessful() ? "Response text is null, which is not allowed by ServicesSettings."
                                   : "Web request error.",
                web.ErrorInfo(), web.IsRetryable()));
        },
        used->ServiceTimeoutTimeSpan(), used->ThreadDispatcher()));
    return answer.GetTask();
}

namespace {

std::string Quoted(std::string_view text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

} // namespace

std::string CurlCall(const Core::WebRequestBase& request, const std::optional<std::string>& jsonText,
                     bool withCommandName)
{
    std::string command = withCommandName ? "curl " : "";
    command += "-i -X " + Core::WireName(request.Method());
    for (const auto& [name, value] : request.Headers()) {
        const bool secret = Runtime::EqualsIgnoreCase(name, "Authorization");
        command += " -H " + Quoted(name + ":" + (secret ? std::string("[Redacted]") : value));
    }
    if (jsonText)
        command += " -d " + Quoted(*jsonText);
    return command + " " + Quoted(request.Url());
}

} // namespace Corvane::Services
