/*
 * Declares a client that holds another client and adds only two things of its own: settings and a
 * disposal flag. The request methods pass through WithSettings, while the inline overrides go
 * straight to the wrapped client. State changed through the decorator, such as the session, is
 * therefore changed for everyone who uses the wrapped client.
 */
#pragma once

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"

namespace Corvane::Services {

/// Another client seen with other settings: every call goes to the wrapped client with the call's own settings or,
/// without them, the decorator's. Session, readiness and events are the wrapped client's; its `SessionExpired` is
/// not forwarded.
class ServiceClientDecorator : public ServiceClientBase
{
public:
    ServiceClientDecorator(std::shared_ptr<ServiceClientBase> decoratedInstance,
                           std::shared_ptr<ServicesSettings> settings);

    Task<ServiceJsonResult> RequestJson(std::string path, Core::WebMethod method,
                                        ServiceRequestOptions options = {}) override;
    Task<ServiceTextResult> RequestString(std::string path, Core::WebMethod method,
                                          ServiceRequestOptions options = {}) override;
    Task<ServiceTextResult> SimpleRequestString(std::string path, Core::WebMethod method,
                                                ServiceRequestOptions options = {}) override;
    Task<ServiceJsonResult> SimpleRequestJson(std::string path, Core::WebMethod method,
                                              ServiceRequestOptions options = {}) override;

    Task<bool> WaitForReady() override { return _inner->WaitForReady(); }
    Task<bool> WaitForReadyInternalAuth() override { return _inner->WaitForReadyInternalAuth(); }
    void SetInternalAuth() override { _inner->SetInternalAuth(); }
    void SetSession(std::shared_ptr<ServiceSession> session) override { _inner->SetSession(std::move(session)); }
    Task<Core::Result<ServiceClientJwtError>> SetSessionFromJwt(std::string jwt) override
    {
        return _inner->SetSessionFromJwt(std::move(jwt));
    }
    void SetVtAppLoadId(std::optional<std::int64_t> id) override { _inner->SetVtAppLoadId(id); }
    bool HasUserAuth() const override { return _inner->HasUserAuth(); }
    bool HasInternalAuth() const override { return _inner->HasInternalAuth(); }
    std::shared_ptr<ServiceSession> Session() const override { return _inner->Session(); }
    // Evaluated on each call: with no settings of its own the decorator follows whatever the
    // wrapped client returns at that moment.
    std::shared_ptr<ServicesSettings> Settings() const override { return _settings ? _settings : _inner->Settings(); }
    // The reference is to the wrapped client's own event, so a handler added here also hears what
    // other users of that client cause.
    Event<>& Ready() override { return _inner->Ready(); }
    Event<>& ReadyInternalAuth() override { return _inner->ReadyInternalAuth(); }
    Event<const AuthenticationFailedEventArgs&>& AuthenticationFailed() override
    {
        return _inner->AuthenticationFailed();
    }

    void Dispose() override;

private:
    ServiceRequestOptions WithSettings(ServiceRequestOptions options) const;

    // Never null once the constructor has finished; the inline forwarders dereference it
    // unchecked. Shared ownership keeps the client alive as long as the decorator.
    std::shared_ptr<ServiceClientBase> _inner;
    std::shared_ptr<ServicesSettings> _settings;
    // Covers disposal through this decorator only; the wrapped client may also be disposed
    // directly.
    bool _disposed = false;
};

} // namespace Corvane::Services
