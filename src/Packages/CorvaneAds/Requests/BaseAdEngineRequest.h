#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Platform/Net/Http.h"
#include "Platform/Net/IHttpClient.h"
#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads {

/// Why a request to the ad decision engine failed after its last attempt.
struct RequestFailedResponse
{
    explicit RequestFailedResponse(std::string message) : ErrorMessage(std::move(message)) {}
    RequestFailedResponse(std::int64_t code, std::string message, std::optional<Platform::HttpHeaders> headers);

    /// The HTTP status; 0 when none arrived or the request never went out.
    std::int64_t ErrorCode = 0;
    std::string ErrorMessage;
    std::optional<Platform::HttpHeaders> Headers;
    bool IsAuthSessionExpired = false;
    bool IsAuthException = false;
    bool IsNetworkTokenInvalid = false;
};

/// Where and how requests to the ad decision engine go. The host is a setting.
struct AdEngineEndpoint
{
    std::shared_ptr<Platform::IHttpClient> Http;
    /// Scheme and host, such as "https://ads.example".
    std::string Host;
    bool Production = false;
    std::string ClientId;
};

class DravexContext;
class UserContext;

/// What a request to the ad decision engine is built from. `Current` fills it from the ads manager's context.
struct AdEngineRequestParameters
{
    bool ShouldAddDefaultParameters = true;
    std::shared_ptr<DravexContext> DravexContextParameters;
    std::shared_ptr<UserContext> UserContextParameters;
    std::optional<std::string> AuthToken;
    std::function<bool(const std::string&)> Retry;

    /// The experiment and user contexts of the current ads manager's context and that user's auth token; each is
    /// none without a manager or a context.
    static AdEngineRequestParameters Current();
};

/// One request to the ad decision engine's HTTP API: a JSON body of top-level members and a "context" object,
/// sent with the auth token and client id, and retried after Fibonacci back-off up to the caller's attempt limit.
/// Exactly one of the two callbacks answers each `SendRequest`.
class BaseAdEngineRequest : public std::enable_shared_from_this<BaseAdEngineRequest>
{
public:
    static constexpr int DEFAULT_RETRY_LIMIT = 5;
    static constexpr Runtime::TimeSpan DEFAULT_CONNECTION_TIMEOUT = Runtime::TimeSpan::FromSeconds(10);

    using Success = std::function<void(const std::optional<std::string>&)>;
    using Failure = std::function<void(const RequestFailedResponse&)>;

    BaseAdEngineRequest(AdEngineEndpoint endpoint, std::string path, std::string method, std::string authToken);
    virtual ~BaseAdEngineRequest() = default;

    void AddToContext(std::string key, Core::Variant value);
    /// With defaults, "misc" with the client id, "outputFormat" and the device entries; then the user's entries and
    /// one "custom.<name>" entry per experiment attribute, each part only when given.
    void AddContexts(bool withDefaults, const UserContext* user, const DravexContext* experiment);
    /// The parameters' retry rule, when they have one, and their contexts.
    void ApplyParameters(const AdEngineRequestParameters& parameters);
    void AddExtraParameterToRequest(std::string key, Core::Variant value);
    /// A successful answer that this says yes to is retried like a failed one.
    void SetRetry(std::function<bool(const std::string&)> retry) { _shouldRetry = std::move(retry); }

    void SendRequest(Success success, Failure failure, int retryLimit = DEFAULT_RETRY_LIMIT);
    /// Attempts not yet sent are given up; the answer is a failure.
    void Cancel();
    bool IsCancelled() const { return _isCancelled; }

    const std::string& Url() const { return _url; }
    std::string GetSerializedBody() const;
    static double GetFibonacciBackoffDelay(int attempt);

private:
    AdEngineEndpoint _endpoint;
    std::string _url;
    std::string _method;
    std::string _authToken;
    std::function<bool(const std::string&)> _shouldRetry;
    Core::VariantMap _body;
    Core::VariantMap _context;
    bool _isCancelled = false;
};

} // namespace Corvane::Ads
