/*
 * Carries web requests to the server and brings the replies back to the callers' callbacks. Send
 * picks the encoding, adds the headers and starts the exchange; Complete then sorts the reply into
 * failed, empty or readable and hands it over. Uploads take a parallel path from UploadFileAsync
 * to CompleteUpload, which uses the address as given and attaches neither the token nor the
 * experiments header. Both paths share the HTTP client and one log buffer. The token and the
 * experiments are read at the moment of sending, so they must be set before the requests that need
 * them.
 */
#include "Core/Remote/Web/WebService.h"

#include "Core/Logging/Logger.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Net/WebResult.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Net/Uri.h"
#include "Runtime/TimeSpan.h"

namespace Quadrel::Core {

using Corvane::Core::WebMethod;
using Corvane::Core::WebResult;

namespace {

constexpr std::string_view TokenHeader = "token";
constexpr std::string_view ExperimentsHeaderName = "dravex";
constexpr std::string_view ContentTypeHeader = "Content-Type";

WebError FailureOf(const std::string& url, std::optional<std::string> message)
{
    return WebError("Send Request Error. Url : " + url, std::move(message));
}

// The callback may be empty; the failure then goes no further than what the calling method logs
// itself.
void Report(const IWebService::FailureCallback& onFailure, const std::string& url, std::optional<std::string> message)
{
    if (onFailure)
        onFailure(FailureOf(url, std::move(message)));
}

// Yields an empty text when the kit gives no error information, so the log lines can append it
// without a check.
std::string ErrorMessageOf(const WebResult& result)
{
    const auto error = result.ErrorInfo();
    return error ? error->Message() : std::string();
}

// An absent body and one of zero length count alike: in both cases there is nothing to read.
bool IsEmpty(const std::optional<std::string>& body)
{
    return !body || body->empty();
}

} // namespace

WebService::WebService(std::shared_ptr<Corvane::Core::WebClientBase> httpClient, WebClientInfo client,
                       std::string baseUrl) :
    _httpClient(std::move(httpClient)), _client(std::move(client)), _baseUrl(std::move(baseUrl))
{}

// Builds the HTTP request in one of three ways, adds the headers and returns at once; the outcome
// arrives later through Complete, except when no request could be created, which is reported
// before returning.
void WebService::Send(Request request, ReplyReader read, FailureCallback onFailure)
{
    const std::string json = request->ToJsonString();
    auto builder = request->GetUrlBuilder(_baseUrl);
    // All three branches below build their address from this query, so JSON and form requests
    // carry the common parameters in the address too, beside their body.
    builder.WithClient(_client);
    const HttpMethod method = request->Method();

    std::shared_ptr<Corvane::Core::WebRequestBase> http;
    std::string url;
    // JSON is tested first, so the declared method is kept here and even a Get with JsonEncode
    // passes its JSON along. Of the rest, a Get puts its parameters into the address and anything
    // else sends them as a form.
    if (request->Encoding() == ParameterEncoding::JsonEncode) {
        url = builder.Build();
        http = _httpClient->CreateRequest(static_cast<WebMethod>(method), url, json);
        if (http)
            http->Headers().Set(std::string(ContentTypeHeader), "application/json");
    } else if (method == HttpMethod::Get) {
        url = builder.AddParameters(request->GetParameters()).Build();
        http = _httpClient->CreateRequest(WebMethod::Get, url, std::nullopt);
    } else {
        // A form body always goes as a POST, whatever the request declares.
        url = builder.Build();
        Corvane::Core::WebHeaders form;
        for (const auto& [key, value] : request->GetParameters())
            form.Set(key, value);
        // This overload takes no method; the pairs themselves make up the body.
        http = _httpClient->CreateRequest(url, form);
    }
    // No request object is treated like a lost connection, with the same message as a reply of
    // status 0, so callers have a single case to handle.
    if (!http) {
        Logger::Warn("response or result is null. no internet connection");
        Report(onFailure, url, std::string(NoInternetMessage));
        return;
    }
    // The token belongs to the game's API alone; a request sent to another service never carries it.
    if (!_webToken.empty() && request->UsesGameBaseUrl())
        http->Headers().Set(std::string(TokenHeader), _webToken);
    // Unlike the token, this header goes along to other services as well.
    if (!_experiments.empty())
        http->Headers().Set(std::string(ExperimentsHeaderName), _experiments);

    // Logged only after the headers are complete, so that the entry shows what is really sent.
    LogRequest(method, url, *request, http->Headers());
    const auto self = Runtime::Self(this);
    // The callback holds the request, the address and the HTTP object until the reply has been
    // handled. The reader and the failure callback are moved into it, so nothing after this
    // statement may use them.
    http->Send()
        .Callback([self, request, url, read = std::move(read), onFailure = std::move(onFailure),
                   http](const Task<WebResult>& done) { self->Complete(request, url, read, onFailure, done.Result()); })
        .Forget();
}

// Checks the reply from the outside in: connection, status, empty body, unreadable body. Each
// failed check reports once and returns, so this method never both reports a failure and runs the
// delivery.
void WebService::Complete(const Request& request, const std::string& url, const ReplyReader& read,
                          const FailureCallback& onFailure, const WebResult& result)
{
    if (request->ShouldLogResponse())
        LogResponse(url, result);
    const auto& response = result.Response();
    // The kit reports a failed connection with an empty response of status 0.
    if (!response || response->Status() == 0) {
        Logger::Warn("response or result is null. no internet connection");
        Report(onFailure, url, std::string(NoInternetMessage));
        return;
    }
    // Only 200 counts as success here: a 204, for instance, is a failure, whereas CompleteUpload
    // takes 200 to 299. The body, if there is one, becomes the detail of the failure, so the
    // caller sees the server's own words.
    if (!result.IsSuccessful() || response->Status() != 200) {
        Report(onFailure, url, response->Text());
        Logger::Error("[WebService]::SendRequest " + ErrorMessageOf(result));
        return;
    }
    const auto& body = response->Text();
    if (IsEmpty(body)) {
        // Each request decides whether an empty reply is a failure. If it accepts one, the reader
        // below is called with no body at all.
        if (!request->ShouldAcceptIfResponseIsEmpty()) {
            const std::string warning = url +
                                        " response body is null but request is successful, but event aborted due to "
                                        "ShouldAcceptIfResponseIsEmpty flag is false";
            Logger::Warn(warning);
            Report(onFailure, url, warning);
            return;
        }
        Logger::Warn(url + " response body is null but request is successful, it will continue due to "
                           "ShouldAcceptIfResponseIsEmpty flag is true");
    }
    // Reading and delivering are separate steps, so that an exception can be told apart: one from
    // the reader means a bad reply, one from the delivery means trouble in the code that received
    // it.
    std::function<void()> deliver;
    try {
        // A body of zero length is turned into none, so the reader has only one form of emptiness
        // to deal with.
        deliver = read(IsEmpty(body) ? std::nullopt : body);
    } catch (const std::exception& error) {
        // A reply that holds a credential stays out of the log even when it cannot be read.
        std::string line = "Web error: " + url + " == " + error.what();
        if (request->ShouldLogResponse())
            line += " " + body.value_or(std::string());
        Logger::Error(line);
        Report(onFailure, url, std::string(error.what()));
        return;
    }
    // The reply has been read by now, so an exception is only logged. Passing it to onFailure
    // would tell the caller that a request failed which the server had already carried out.
    try {
        deliver();
    } catch (const std::exception& error) {
        std::string line = "Web error: " + url + " == " + error.what();
        if (request->ShouldLogResponse())
            line += " " + body.value_or(std::string());
        Logger::Error(line);
    }
}

bool WebService::IsAcceptedUploadUrl(const std::string& url) const
{
    const auto uri = Platform::Uri::TryParse(url);
    if (!uri || uri->Host.empty())
        return false;
    if (uri->Scheme == "https")
        return true;
    return uri->Scheme == "http" && _baseUrl.starts_with("http://");
}

// The request's end point is the whole address here, not a path below the base address, and no
// common query is added to it.
void WebService::UploadFileAsync(std::shared_ptr<UploadFileRequest> request, std::function<void(bool)> onSuccess,
                                 FailureCallback onFailure)
{
    const std::string url = request->EndPoint();
    // The address comes from a server reply: anything but a web address could write or read local files.
    if (!IsAcceptedUploadUrl(url)) {
        Logger::Error("[WebService]::UploadFileAsync refused an upload address that is not https");
        Report(onFailure, url, std::string("refused upload address"));
        return;
    }
    // The cast relies on HttpMethod having the same numbers as the kit's enumeration.
    const auto http = _httpClient->CreateRequest(static_cast<WebMethod>(request->Method()), url, request->Payload());
    if (!http) {
        Report(onFailure, url, std::string(NoInternetMessage));
        return;
    }
    // Set before sending and for uploads alone; Send leaves the kit's own timeout in place.
    http->SetTimeoutTimeSpan(UploadTimeout);
    http->Headers().Set(std::string(ContentTypeHeader), request->ContentType());
    LogRequest(request->Method(), url, *request, http->Headers());
    const auto self = Runtime::Self(this);
    http->Send()
        .Callback([self, request, url, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure),
                   http](const Task<WebResult>& done) {
            self->CompleteUpload(request, url, onSuccess, onFailure, done.Result());
        })
        .Forget();
}

// Tells two kinds of refusal apart: a failed exchange or an unreadable body goes to onFailure,
// while a readable "false" from the server goes to onSuccess as false.
void WebService::CompleteUpload(const Request& request, const std::string& url,
                                const std::function<void(bool)>& onSuccess, const FailureCallback& onFailure,
                                const WebResult& result)
{
    if (request->ShouldLogResponse())
        LogResponse(url, result);
    const auto& response = result.Response();
    const bool succeeded = result.IsSuccessful() && response && response->Status() >= 200 && response->Status() <= 299;
    if (!succeeded) {
        const std::string message = ErrorMessageOf(result);
        Logger::Error("[WebService]::UploadFileAsync " + message);
        Report(onFailure, url, message);
        return;
    }
    const auto& body = response->Text();
    // An empty body counts as acceptance, because the status has already confirmed the upload. A
    // body of "true" or "false" decides for itself.
    bool accepted = true;
    if (!IsEmpty(body)) {
        try {
            accepted = Platform::JsonValue::Parse(*body).AsBool();
        } catch (const std::exception& error) {
            Logger::Error(std::string("[WebService]::UploadFileAsync ") + error.what());
            Report(onFailure, url, std::string(error.what()));
            return;
        }
    }
    // Called outside the try block, so that an exception from the callback is not mistaken for an
    // unreadable reply.
    if (onSuccess)
        onSuccess(accepted);
}

// Replaces the header value for later requests. None or an empty list leaves the JSON empty, which
// clears the value, and Send then omits the header.
void WebService::SetExperimentsInfo(const std::optional<ExperimentVariants>& experimentVariants)
{
    std::string json;
    if (experimentVariants && !experimentVariants->empty()) {
        Platform::JsonValue::Array pairs;
        for (const auto& pair : *experimentVariants)
            pairs.push_back(Platform::ToJsonValue(pair));
        json = Platform::JsonValue(std::move(pairs)).ToString();
        Logger::Info("[WebService]::AddExperiments: " + json);
    }
    // Base64 keeps the header value in plain ASCII, whatever characters the JSON holds.
    _experiments = json.empty() ? std::string() : Platform::ToBase64(json);
}

void WebService::LogRequest(HttpMethod method, const std::string& url, const WebRequest& request,
                            const Runtime::OrderedMap<std::string, std::string>& headers)
{
    if (!request.ShouldLogRequest())
        return;
    // The buffer is a member reused by both log methods, so it must be cleared first or the
    // previous entry would be written again.
    _logBuffer.clear();
    _logBuffer += ">>> HTTP[" + std::string(Runtime::EnumName(method)) + "]: " + url + "\n";
    // A URL-encoded Get has no body, and its parameters already show in the address above.
    if (request.Encoding() == ParameterEncoding::JsonEncode || method != HttpMethod::Get)
        _logBuffer += "Body: " + request.ToJsonString() + "\n";
    // The headers are copied into a new JSON object, so the token is masked in the log alone and
    // the headers to be sent stay untouched. The match is on the exact name "token".
    Platform::JsonValue shown{Platform::JsonValue::Members{}};
    for (const auto& [name, value] : headers)
        shown.Set(name, name == TokenHeader ? std::string(HiddenValue) : value);
    _logBuffer += "Headers: " + shown.ToString() + "\n";
    Logger::Info(_logBuffer);
}

void WebService::LogResponse(const std::string& url, const WebResult& result)
{
    _logBuffer.clear();
    // Without a response the buffer stays empty and the entry has no text; the failure itself is
    // logged by the completing method.
    if (const auto& response = result.Response()) {
        _logBuffer += "<<< HTTP[" + std::to_string(response->Status()) + "]: " + url + "\n";
        _logBuffer += response->Text().value_or(std::string()) + "\n";
    }
    Logger::Info(_logBuffer);
}

} // namespace Quadrel::Core
