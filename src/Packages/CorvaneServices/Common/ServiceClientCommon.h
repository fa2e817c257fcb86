#pragma once

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Runtime/Subscriptions.h"

namespace Corvane::Services {

class ServiceClientJwt;

/// The part of the service client that needs no network: the session, readiness, the argument checks and the
/// conversion of text replies to JSON. Every call ends in one of two primitives that a concrete client sends.
class ServiceClientCommon : public ServiceClientBase
{
public:
    ~ServiceClientCommon() override;

    Task<ServiceJsonResult> RequestJson(std::string path, Core::WebMethod method,
                                        ServiceRequestOptions options = {}) override;
    Task<ServiceTextResult> RequestString(std::string path, Core::WebMethod method,
                                          ServiceRequestOptions options = {}) override;
    Task<ServiceTextResult> SimpleRequestString(std::string path, Core::WebMethod method,
                                                ServiceRequestOptions options = {}) override;
    Task<ServiceJsonResult> SimpleRequestJson(std::string path, Core::WebMethod method,
                                              ServiceRequestOptions options = {}) override;

    Task<bool> WaitForReady() override;
    Task<bool> WaitForReadyInternalAuth() override;
    void SetInternalAuth() override;
    void SetSession(std::shared_ptr<ServiceSession> session) override;
    Task<Core::Result<ServiceClientJwtError>> SetSessionFromJwt(std::string jwt) override;
    void SetVtAppLoadId(std::optional<std::int64_t> id) override;

    bool HasUserAuth() const override;
    bool HasInternalAuth() const override;
    std::shared_ptr<ServiceSession> Session() const override;

    Event<>& Ready() override { return _ready; }
    Event<>& ReadyInternalAuth() override { return _readyInternalAuth; }
    Event<const AuthenticationFailedEventArgs&>& AuthenticationFailed() override { return _authenticationFailed; }

    /// The reply parsed as a JSON object, or `CouldNotDeserializeResponse`; a failure is carried over.
    static ServiceJsonResult ToJsonResult(const ServiceTextResult& text);

    void Dispose() override;

protected:
    ServiceClientCommon() = default;

    /// With the session headers, and followed by the session-expiry check.
    virtual Task<ServiceTextResult> DoRequest(std::string path, Core::WebMethod method, std::optional<std::string> text,
                                              std::shared_ptr<ServiceSession> session,
                                              std::shared_ptr<ServicesSettings> settings,
                                              std::optional<Core::WebHeaders> headers) = 0;
    virtual Task<ServiceTextResult> DoSimpleRequest(std::string path, Core::WebMethod method,
                                                    std::optional<std::string> text,
                                                    std::optional<Core::WebHeaders> headers,
                                                    std::shared_ptr<ServicesSettings> settings) = 0;

    bool IsDisposed() const { return _disposed; }
    bool IsInternalAuth() const { return _isInternalAuth; }
    const std::optional<std::int64_t>& VtAppLoadId() const { return _vtAppLoadId; }

    Event<const AuthenticationFailedEventArgs&> _authenticationFailed;

private:
    /// The body of a call: its params written as JSON, else its text. Nothing when the params cannot be written.
    static std::optional<std::optional<std::string>> BodyOf(const ServiceRequestOptions& options);
    void BroadcastReadiness();

    std::shared_ptr<ServiceSession> _session;
    /// The current session's tokens, heard until the session changes or the client is disposed.
    Subscriptions _whileSession;
    TaskCompletionSource<bool> _readyCompletion;
    TaskCompletionSource<bool> _internalAuthCompletion;
    bool _isInternalAuth = false;
    std::optional<std::int64_t> _vtAppLoadId;
    std::shared_ptr<ServiceClientJwt> _jwt;
    bool _disposed = false;
    Event<> _ready;
    Event<> _readyInternalAuth;
};

} // namespace Corvane::Services
