/*
 * Assembles a JSON request for the ad engine, sends it and retries failed attempts with growing
 * pauses. Callers first fill the body and context, through ApplyParameters or the single add
 * methods, and then call SendRequest, which freezes the message and starts a coroutine that
 * outlives the call. The coroutine shares the request object, so a later Cancel is seen between
 * its steps. The result arrives through the success or the failure callback, not as a return
 * value.
 */
#include "Packages/CorvaneAds/Requests/BaseAdEngineRequest.h"

#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Context/DravexContext.h"
#include "Packages/CorvaneAds/Context/UserContext.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/DeviceInfo.h"
#include "Platform/Net/IHttpClient.h"
#include "Runtime/Async.h"
#include "Runtime/Strings.h"

#include <array>

namespace Corvane::Ads {
namespace {

// Missing headers or a missing category count as no match; letter case is ignored.
bool CategoryIs(const std::optional<Platform::HttpHeaders>& headers, std::string_view category)
{
    if (!headers)
        return false;
    const std::optional<std::string> value = Platform::FindHeader(*headers, "error-category");
    return value && Runtime::EqualsIgnoreCase(*value, category);
}

// Shortens the six decimals of to_string for the log: 2.500000 becomes "2.5" and 1.000000 becomes
// "1". The decimal point stops the trimming, so 10 keeps its own zero.
std::string FormatSeconds(double seconds)
{
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// Runs the attempts: sends, waits for the answer a frame at a time, and backs off after a failure while attempts
// remain. Answers through exactly one of the callbacks.
Runtime::Task<> Execute(std::shared_ptr<BaseAdEngineRequest> request, std::shared_ptr<Platform::IHttpClient> http,
                        Platform::HttpRequest message, std::function<bool(const std::string&)> shouldRetry,
                        BaseAdEngineRequest::Success success, BaseAdEngineRequest::Failure failure, int retryLimit)
{
    // The limit counts all attempts, not just the repeats: 3 allows up to three sends, and 1 or
    // less still sends once.
    for (int attempt = 1;; ++attempt) {
        if (!http) {
            AdLogger::Warning("BaseAdEngineRequest: WebRequest is null");
            failure(RequestFailedResponse("WebRequest is null"));
            co_return;
        }
        // Checked again on each round, so a cancellation during the pause ends here with a failure
        // and without another send.
        if (request->IsCancelled()) {
            AdLogger::Warning("BaseAdEngineRequest: Cannot reuse canceled request object. Create a new request object");
            failure(RequestFailedResponse("Cannot reuse canceled request object. Create a new request object"));
            co_return;
        }
        const Platform::HttpResponse response = co_await http->Send(message)->Completion();
        // A successful status can still count as failed when the retry predicate rejects the body;
        // the failure then carries that successful status.
        const bool failed = !response.IsSuccess() || (shouldRetry && shouldRetry(response.Body));
        // A cancelled request skips the pause and reports the failure it just received. A
        // successful answer is delivered even if Cancel came while it was under way.
        if (failed && attempt < retryLimit && !request->IsCancelled()) {
            const double delay = BaseAdEngineRequest::GetFibonacciBackoffDelay(attempt);
            AdLogger::Info("BaseAdEngineRequest: Request failed! Retrying in " + FormatSeconds(delay) + " seconds...");
            co_await Runtime::Delay(Runtime::TimeSpan::FromSeconds(delay));
            continue;
        }
        if (failed)
            failure(RequestFailedResponse(response.Status, response.ErrorText, response.Headers));
        else
            success(response.Body);
        co_return;
    }
}

} // namespace

// The flags read the member Headers, because the parameter of almost the same name has already
// been moved from. Members are initialised in declaration order, so Headers must stay declared
// before the flags.
RequestFailedResponse::RequestFailedResponse(std::int64_t code, std::string message,
                                             std::optional<Platform::HttpHeaders> headers) :
    ErrorCode(code), ErrorMessage(std::move(message)), Headers(std::move(headers)),
    IsAuthSessionExpired(CategoryIs(Headers, "pbr.auth.expired")),
    IsAuthException(CategoryIs(Headers, "pbr.auth.exception")),
    IsNetworkTokenInvalid(CategoryIs(Headers, "pbr.auth.NetworkTokenInvalid"))
{}

// The address is built from the stored endpoint, since the parameter has been moved. Host "h" and
// path "p" give "h/adEngine/p" in production and "h/adEngine-staging/p" otherwise, so neither part
// should bring its own slash at the join.
BaseAdEngineRequest::BaseAdEngineRequest(AdEngineEndpoint endpoint, std::string path, std::string method,
                                         std::string authToken) :
    _endpoint(std::move(endpoint)), _method(std::move(method)), _authToken(std::move(authToken))
{
    // The client and output format go into the body with the other default parameters, which a request may leave out.
    _url = _endpoint.Host + (_endpoint.Production ? "/adEngine" : "/adEngine-staging") + "/" + path;
}

// Context entries are kept apart from the body fields and joined to them only on serialisation.
void BaseAdEngineRequest::AddToContext(std::string key, Core::Variant value)
{
    _context.Set(std::move(key), std::move(value));
}

void BaseAdEngineRequest::AddExtraParameterToRequest(std::string key, Core::Variant value)
{
    _body.Set(std::move(key), std::move(value));
}

// Each source is optional: a null user or experiment context adds nothing, and without the
// defaults the client, output format and device entries are left out.
void BaseAdEngineRequest::AddContexts(bool withDefaults, const UserContext* user, const DravexContext* experiment)
{
    if (withDefaults) {
        AddExtraParameterToRequest("misc",
                                   Core::VariantMap{{"clientId", std::int64_t{ClientParameters::Instance().ClientId}}});
        AddExtraParameterToRequest("outputFormat", "json");
        for (const auto& [key, value] : DeviceInfo::Instance()->ToDictionary())
            AddToContext(key, value);
    }
    if (user) {
        Core::VariantMap entries;
        user->AddToDictionary(entries);
        for (const auto& [key, value] : entries)
            AddToContext(key, value);
    }
    // The prefix keeps experiment attributes apart from device and user entries: "level" is sent
    // as "custom.level".
    if (experiment)
        for (const auto& [name, value] : experiment->Attributes())
            AddToContext("custom." + name, value);
}

// An absent retry predicate leaves the one already set in place. The token in the parameters is
// not read here, as the constructor takes it.
void BaseAdEngineRequest::ApplyParameters(const AdEngineRequestParameters& parameters)
{
    if (parameters.Retry)
        SetRetry(parameters.Retry);
    AddContexts(parameters.ShouldAddDefaultParameters, parameters.UserContextParameters.get(),
                parameters.DravexContextParameters.get());
}

std::string BaseAdEngineRequest::GetSerializedBody() const
{
    // Works on a copy, so the stored body never gains the context and the method can be called
    // repeatedly.
    Core::VariantMap body = _body;
    if (!_context.empty())
        body.Set("context", _context);
    const std::string text = Core::Variant(std::move(body)).ToString();
    // Ensures that the body handed to the client is never an empty string.
    return text.empty() ? " " : text;
}

// Attempts 1 to 5 wait 1, 2, 3, 5 and 8 seconds, and later ones stay at 8. With a limit of 4, the
// pauses are 1, 2 and 3 seconds, as the last failure is reported at once.
double BaseAdEngineRequest::GetFibonacciBackoffDelay(int attempt)
{
    static constexpr std::array<double, 6> Delays{1, 1, 2, 3, 5, 8};
    if (attempt < 1)
        return Delays[0];
    return Delays[static_cast<std::size_t>(std::min(attempt, 5))];
}

// The request must be owned by a shared_ptr, otherwise shared_from_this throws. Method, headers
// and body are fixed here, so values added afterwards do not reach this send or its retries.
void BaseAdEngineRequest::SendRequest(Success success, Failure failure, int retryLimit)
{
    Platform::HttpRequest message;
    message.Method = _method;
    message.Url = _url;
    message.Headers = {
        {"Content-Type", "application/json"}, {"Authorization", _authToken}, {"Client-Id", _endpoint.ClientId}};
    message.Body = GetSerializedBody();
    message.Timeout = DEFAULT_CONNECTION_TIMEOUT;
    Execute(shared_from_this(), _endpoint.Http, std::move(message), _shouldRetry, std::move(success),
            std::move(failure), retryLimit)
        .Forget();
}

// Only raises a flag: a send or pause under way runs to its end. Nothing here lowers it again, so
// a later SendRequest on the same object fails.
void BaseAdEngineRequest::Cancel()
{
    _isCancelled = true;
}

// Takes a snapshot of the manager's contexts. Without a manager or its context the parameters keep
// their defaults, and the token is filled only when there is a user context.
AdEngineRequestParameters AdEngineRequestParameters::Current()
{
    AdEngineRequestParameters parameters;
    if (const auto manager = ZuvaManager::Instance(); manager && manager->Context()) {
        parameters.DravexContextParameters = manager->Context()->GetDravexContext();
        parameters.UserContextParameters = manager->Context()->GetUserContext();
        if (parameters.UserContextParameters)
            parameters.AuthToken = parameters.UserContextParameters->GetUserAuthInfo().SnAuthToken;
    }
    return parameters;
}

} // namespace Corvane::Ads
