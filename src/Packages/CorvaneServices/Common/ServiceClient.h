#pragma once

#include "Packages/CorvaneServices/Common/ServiceClientCommon.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Runtime/Subscriptions.h"

namespace Corvane::Services {

/// The service client on the kit's web client: builds each call's address and headers, gzips large bodies, applies
/// the service time-out, and notices from the gateway's refusals that the session has expired. Its state takes no
/// lock: calls and their completions belong to the main thread.
class ServiceClient : public ServiceClientCommon
{
public:
    static constexpr std::string_view ResponseErrorMessage = "ERROR-MESSAGE";
    static constexpr std::string_view VyisAccountNotFound = "vyis.account.accountNotFound";

    /// Keeps the web client and the settings only when both are given.
    static std::shared_ptr<ServiceClient> Create(std::shared_ptr<Core::WebClientBase> webClient,
                                                 std::shared_ptr<ServicesSettings> settings,
                                                 std::shared_ptr<Core::DeviceInfoBase> deviceInfo);

    /// Use `Create`, which also makes the client listen to its own readiness.
    ServiceClient(std::shared_ptr<Core::WebClientBase> webClient, std::shared_ptr<ServicesSettings> settings,
                  std::shared_ptr<Core::DeviceInfoBase> deviceInfo);

    std::shared_ptr<ServicesSettings> Settings() const override;
    void Dispose() override;

protected:
    Task<ServiceTextResult> DoRequest(std::string path, Core::WebMethod method, std::optional<std::string> text,
                                      std::shared_ptr<ServiceSession> session,
                                      std::shared_ptr<ServicesSettings> settings,
                                      std::optional<Core::WebHeaders> headers) override;
    Task<ServiceTextResult> DoSimpleRequest(std::string path, Core::WebMethod method, std::optional<std::string> text,
                                            std::optional<Core::WebHeaders> headers,
                                            std::shared_ptr<ServicesSettings> settings) override;

private:
    void OnReady();
    void CheckSessionExpiry(const ServiceTextResult& result, std::int32_t requestNumber, bool sessionOverridden);

    std::shared_ptr<Core::WebClientBase> _webClient;
    std::shared_ptr<ServicesSettings> _settings;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
    std::int32_t _currentRequestNumber = 0;
    std::int32_t _sessionRestoredRequestNumber = -1;
    bool _sessionValid = false;
    bool _clientDisposed = false;
    /// Its own readiness, heard until it is disposed.
    Subscriptions _untilDisposed;
};

/// The command line that repeats a request with curl, for diagnostics. The "Authorization" value is never shown,
/// and every item is quoted so that a shell takes it as one word.
std::string CurlCall(const Core::WebRequestBase& request, const std::optional<std::string>& jsonText,
                     bool withCommandName);

} // namespace Corvane::Services
