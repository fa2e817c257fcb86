/*
 * Sends the two mail-code requests and reduces their replies to plain pairs. Both public methods
 * fill a JSON body, let Build address and sign the request, await Send, and then go through the
 * same checks in order: no usable response, empty text, refusal, success. The request purpose
 * picks which app id is named and whether the account token goes along. Parsing errors are caught
 * here and turned into result values.
 */
#include "Core/Service/Mellic/MellicService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Service/Mellic/MellicResponses.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Net/WebResult.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

namespace {

// Known codes give their enumerator name and others their number, so 401 logs as "InvalidCode" and
// 402 as "402". The default branch is reachable because the code is cast from whatever integer the
// reply held.
std::string NameOf(MellicErrorCodes code)
{
    switch (code) {
    case MellicErrorCodes::AuthCodeNotFound:
    case MellicErrorCodes::InvalidCode:
    case MellicErrorCodes::Unknown: return std::string(Runtime::EnumName(code));
    default: return std::to_string(static_cast<int>(code));
    }
}

} // namespace

// Pairs a request ready to send with the text that may be logged about it. A null Request means
// that nothing can be sent, and Description is then empty.
struct MellicService::Call
{
    std::shared_ptr<Corvane::Core::WebRequestBase> Request;
    /// Method, address and headers without the authorization; never the body, which may hold a code.
    std::string Description;
};

MellicService::MellicService(std::shared_ptr<Corvane::Core::WebClientBase> httpClient,
                             std::shared_ptr<CorvaneModel> corvane, Options options) :
    _httpClient(std::move(httpClient)), _corvane(std::move(corvane)), _options(std::move(options))
{}

// Creates the POST for one action. For LinkingEmail with AppId 12 and action "send_auth_code" the
// address is BaseUrl followed by "/mellic/v1/app/12/send_auth_code", and the same id is repeated
// in the app-id header.
MellicService::Call MellicService::Build(std::string_view action, RequestPurpose purpose, std::string body) const
{
    // A login takes its id from the LoginAppId option, and an unset option gives an empty id;
    // linking reads the id from the account model at the time of the call.
    const std::string appId = purpose == RequestPurpose::Login
                                  ? (_options.LoginAppId ? _options.LoginAppId() : std::string())
                                  : std::to_string(_corvane->AppId);
    const std::string url = _options.BaseUrl + "/mellic/v1/app/" + appId + "/" + std::string(action);
    Call call{_httpClient->CreateRequest(Corvane::Core::WebMethod::Post, url, std::move(body)), {}};
    // Returned before the headers are touched; both callers test Request and answer with their
    // failure value.
    if (!call.Request)
        return call;
    auto& headers = call.Request->Headers();
    headers.Set("app-id", appId);
    // Only linking sends the account's token. A login request carries neither of these two
    // headers.
    if (purpose == RequestPurpose::LinkingEmail) {
        headers.Set("authorization", "token " + _corvane->VToken);
        headers.Set("auth-type", "user");
    }
    headers.Set("Content-Type", "application/json");
    Platform::JsonValue shown{Platform::JsonValue::Members{}};
    for (const auto& [name, value] : headers) {
        // This comparison keeps the account token out of Description, which both callers log. The
        // name must stay spelled as it is where the header is set above.
        if (name != "authorization")
            shown.Set(name, value);
    }
    call.Description = "HTTP: POST " + url + "\nHeaders: " + shown.ToString();
    return call;
}

Task<std::pair<bool, std::int32_t>> MellicService::RequestCodeToEmail(std::string email, RequestPurpose purpose)
{
    Logger::Info("[MellicService]::RequestCodeToEmail email: " + email);
    Platform::JsonValue body{Platform::JsonValue::Members{}};
    body.Set("email", email);
    body.Set("locale", _options.Locale ? _options.Locale() : std::string());
    const Call call = Build("send_auth_code", purpose, body.ToString());
    if (!call.Request)
        co_return std::pair{false, FailureCode};
    // The body can be logged here because it holds just the address and the locale; GetToken
    // leaves its body out because a typed code is in it.
    Logger::Info("[MellicService]::RequestCodeToEmail request: " + call.Description + "\nBody: " + body.ToString());
    const Corvane::Core::WebResult result = co_await call.Request->Send();
    const auto& response = result.Response();
    // Status 0 counts as no response at all. Other HTTP statuses, error ones included, go on to be
    // parsed, because the verdict is taken from status_code in the body.
    if (!response || response->Status() == 0) {
        const auto error = result.ErrorInfo();
        Logger::Info("[MellicService]::RequestCodeToEmail error. " + (error ? error->Message() : std::string()));
        co_return std::pair{false, FailureCode};
    }
    // A missing text becomes an empty one, so both cases end in FailureCode below instead of
    // reaching the parser.
    const std::string text = response->Text().value_or(std::string());
    Logger::Info("[MellicService]::RequestCodeToEmail response received: jsonString " + text);
    if (text.empty()) {
        Logger::Info("[MellicService]::RequestCodeToEmail failed: response is null or empty. jsonString: " + text);
        co_return std::pair{false, FailureCode};
    }
    try {
        const auto reply = Platform::FromJson<MellicResponse>(text);
        if (reply.IsSuccess()) {
            Logger::Info("[MellicService]::RequestCodeToEmail success");
            co_return std::pair{true, SuccessCode};
        }
        Logger::Info("[MellicService]::RequestCodeToEmail failed " + NameOf(reply.GetErrorMessage()));
        // The log names the nested error code, but the caller gets the top-level status: a reply
        // with status 5 and error code 401 logs "InvalidCode" and returns (false, 5).
        co_return std::pair{false, reply.StatusCode};
    } catch (const std::exception& error) {
        Logger::Info("[MellicService]::RequestCodeToEmail failed: Error parsing: " + text + "\n" + error.what());
        // Differs from FailureCode so that callers can tell a reply that arrived but could not be
        // parsed (999) from one that never arrived or was empty (-999).
        co_return std::pair{false, UnreadableCode};
    }
}

// Follows the same steps as RequestCodeToEmail, but folds every failure into (false, ""), so the
// log is the only place where the causes can be told apart.
Task<std::pair<bool, std::string>> MellicService::GetToken(std::string code, std::string email, RequestPurpose purpose)
{
    Platform::JsonValue body{Platform::JsonValue::Members{}};
    body.Set("email", email);
    body.Set("auth_code", code);
    body.Set("locale", _options.Locale ? _options.Locale() : std::string());
    const Call call = Build("verify_auth_code", purpose, body.ToString());
    if (!call.Request)
        co_return std::pair{false, std::string()};
    Logger::Info("[MellicService]::GetToken email: " + email + " request: " + call.Description);
    const Corvane::Core::WebResult result = co_await call.Request->Send();
    const auto& response = result.Response();
    if (!response || response->Status() == 0) {
        const auto error = result.ErrorInfo();
        Logger::Info("[MellicService]::GetToken error. " + (error ? error->Message() : std::string()));
        co_return std::pair{false, std::string()};
    }
    // The reply carries the token: it is read, never logged.
    const std::string text = response->Text().value_or(std::string());
    if (text.empty()) {
        Logger::Info("[MellicService]::GetToken failed: response is null or empty. jsonString: ");
        co_return std::pair{false, std::string()};
    }
    try {
        const auto reply = Platform::FromJson<MellicVerifyAuthCodeResponse>(text);
        if (!reply.IsSuccess()) {
            Logger::Info("[MellicService]::GetToken failed " + NameOf(reply.GetErrorMessage()));
            co_return std::pair{false, std::string()};
        }
        const std::string token = reply.Token().value_or(std::string());
        // A successful status without a token proves nothing to the caller, so it is reported as a
        // failure. A true result therefore comes with a non-empty token.
        if (token.empty()) {
            Logger::Info("[MellicService]::GetToken success, but its empty: token: ");
            co_return std::pair{false, std::string()};
        }
        Logger::Info("[MellicService]::GetToken success");
        co_return std::pair{true, token};
    } catch (const std::exception& error) {
        Logger::Info(std::string("[MellicService]::GetToken failed: Error parsing: ") + error.what());
        co_return std::pair{false, std::string()};
    }
}

} // namespace Quadrel::Core
