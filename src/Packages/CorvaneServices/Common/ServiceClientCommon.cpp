#include "Packages/CorvaneServices/Common/ServiceClientCommon.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneServices/Common/ServiceClientJwt.h"

namespace Corvane::Services {

using Core::Preconditions;

namespace {

constexpr std::string_view DisposedMessage = "Service Client is disposed";

template <class R> Task<R> PreconditionFailure(std::string_view message)
{
    return Task<R>::FromResult(
        R(TransportError::PreconditionFailed, nullptr, nullptr, std::string(message), nullptr, false));
}

} // namespace

ServiceClientCommon::~ServiceClientCommon() = default;

std::optional<std::optional<std::string>> ServiceClientCommon::BodyOf(const ServiceRequestOptions& options)
{
    if (!options.Params)
        return options.Text;
    try {
        return std::optional<std::string>(Core::Json::Serialize(Core::Variant(*options.Params)));
    } catch (...) {
        return std::nullopt;
    }
}

ServiceJsonResult ServiceClientCommon::ToJsonResult(const ServiceTextResult& text)
{
    if (!text.IsSuccessful())
        return ServiceJsonResult(text.ErrorInfo(), text.Request(), text.Response(), text.IsRetryable());
    Core::Variant parsed = Core::Json::Deserialize(text.ResponseValue().value_or(""));
    if (Core::VariantMap* object = parsed.AsDictionary())
        return ServiceJsonResult(std::move(*object), text.Request(), text.Response());
    return ServiceJsonResult(TransportError::CouldNotDeserializeResponse, text.Request(), text.Response(), std::nullopt,
                             nullptr, false);
}

Task<ServiceTextResult> ServiceClientCommon::RequestString(std::string path, Core::WebMethod method,
                                                           ServiceRequestOptions options)
{
    if (!Preconditions::False(_disposed, "disposed"))
        return PreconditionFailure<ServiceTextResult>("Service Client is disposed or uri is null");
    const auto body = BodyOf(options);
    if (!body)
        return Task<ServiceTextResult>::FromResult(ServiceTextResult(TransportError::CouldNotSerializeRequest, nullptr,
                                                                     nullptr, std::nullopt, nullptr, false));
    return DoRequest(std::move(path), method, *body, std::move(options.Session), std::move(options.Settings),
                     std::move(options.Headers));
}

Task<ServiceJsonResult> ServiceClientCommon::RequestJson(std::string path, Core::WebMethod method,
                                                         ServiceRequestOptions options)
{
    if (!Preconditions::False(_disposed, "disposed"))
        return PreconditionFailure<ServiceJsonResult>("Service Client is disposed or uri is null");
    return RequestString(std::move(path), method, std::move(options)).Then(&ServiceClientCommon::ToJsonResult);
}

Task<ServiceTextResult> ServiceClientCommon::SimpleRequestString(std::string path, Core::WebMethod method,
                                                                 ServiceRequestOptions options)
{
    if (!Preconditions::False(_disposed, "disposed"))
        return PreconditionFailure<ServiceTextResult>("Service Client is disposed or uri is null");
    const auto body = BodyOf(options);
    if (!body)
        return Task<ServiceTextResult>::FromResult(ServiceTextResult(TransportError::CouldNotSerializeRequest, nullptr,
                                                                     nullptr, std::nullopt, nullptr, false));
    return DoSimpleRequest(std::move(path), method, *body, std::move(options.Headers), std::move(options.Settings));
}

Task<ServiceJsonResult> ServiceClientCommon::SimpleRequestJson(std::string path, Core::WebMethod method,
                                                               ServiceRequestOptions options)
{
    if (!Preconditions::False(_disposed, "disposed"))
        return PreconditionFailure<ServiceJsonResult>(DisposedMessage);
    return SimpleRequestString(std::move(path), method, std::move(options)).Then(&ServiceClientCommon::ToJsonResult);
}

Task<bool> ServiceClientCommon::WaitForReady()
{
    if (!Preconditions::False(_disposed, "disposed"))
        return Task<bool>::Canceled();
    return _readyCompletion.GetTask();
}

Task<bool> ServiceClientCommon::WaitForReadyInternalAuth()
{
    if (!Preconditions::False(_disposed, "disposed"))
        return Task<bool>::Canceled();
    return _internalAuthCompletion.GetTask();
}

void ServiceClientCommon::SetInternalAuth()
{
    if (!Preconditions::False(_disposed, "disposed"))
        return;
    _isInternalAuth = true;
    _internalAuthCompletion.TrySetResult(true);
    _readyInternalAuth.Raise();
}

void ServiceClientCommon::SetSession(std::shared_ptr<ServiceSession> session)
{
    if (!Preconditions::False(_disposed, "disposed"))
        return;
    // One subscription to the current session's token: a later token makes the client ready again.
    _whileSession.Clear();
    _session = std::move(session);
    if (!_session)
        return;
    if (!_readyCompletion.GetTask().IsCompleted() && HasUserAuth())
        _readyCompletion.TrySetResult(true);
    BroadcastReadiness();
    const std::weak_ptr<ServiceClientCommon> self = Self(this);
    _whileSession.Add(_session->TokenSet, [self] {
        if (const auto client = self.lock())
            client->BroadcastReadiness();
    });
}

void ServiceClientCommon::BroadcastReadiness()
{
    if (_disposed)
        return;
    const bool ready = HasUserAuth();
    if (ready)
        _ready.Raise();
    if (!_readyCompletion.GetTask().IsCompleted()) {
        if (ready)
            _readyCompletion.TrySetResult(true);
    } else if (!ready)
        _readyCompletion = TaskCompletionSource<bool>();
}

Task<Core::Result<ServiceClientJwtError>> ServiceClientCommon::SetSessionFromJwt(std::string jwt)
{
    using Out = Core::Result<ServiceClientJwtError>;
    if (!Preconditions::False(_disposed, "disposed"))
        return Task<Out>::FromResult(Out::Error(ServiceClientJwtError::Internal, "disposed"));
    if (!_jwt)
        _jwt = std::make_shared<ServiceClientJwt>(Self(this));
    const std::weak_ptr<ServiceClientCommon> self = Self(this);
    return _jwt->SessionFromJwt(std::move(jwt), std::nullopt, std::nullopt)
        .Then([self](const ServiceClientJwt::SessionResult& result) -> Out {
            if (!result.IsSuccessful())
                return Out::Error(result.ErrorInfo());
            if (const auto client = self.lock())
                client->SetSession(result.SuccessValue());
            return Out::Success();
        });
}

void ServiceClientCommon::SetVtAppLoadId(std::optional<std::int64_t> id)
{
    if (Preconditions::False(_disposed, "disposed"))
        _vtAppLoadId = id;
}

bool ServiceClientCommon::HasUserAuth() const
{
    return !_disposed && _session && _session->HasToken() && !_isInternalAuth;
}

bool ServiceClientCommon::HasInternalAuth() const
{
    return !_disposed && _isInternalAuth;
}

std::shared_ptr<ServiceSession> ServiceClientCommon::Session() const
{
    return _disposed ? nullptr : _session;
}

void ServiceClientCommon::Dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    _whileSession.Clear();
    // Whoever waits learns that readiness will not come.
    _readyCompletion.TrySetCanceled();
    _internalAuthCompletion.TrySetCanceled();
}

} // namespace Corvane::Services
