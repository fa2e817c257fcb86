#pragma once

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Packages/CorvaneServices/Dravex/DravexTypes.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"

#include <vector>

namespace Corvane::Services {

/// Assignments wait until the client can make authenticated calls, and repeat a request that timed out with a
/// growing delay as often as the caller allows.
class DravexService : public DravexServiceBase
{
public:
    static constexpr TimeSpan RetryInitialDelay = TimeSpan::FromSeconds(2);
    static constexpr int RetryMultiplier = 2;
    static constexpr TimeSpan RetryMaxDelay = TimeSpan::FromSeconds(10);

    DravexService(std::shared_ptr<ServiceClientBase> serviceClient, std::shared_ptr<ServicesSettings> settings,
                  std::shared_ptr<Core::DeviceInfoBase> deviceInfo);

    Task<AssignmentsResult> Assignments(DravexAssignmentsQuery query) override;
    Task<LogEventsResult> LogEvents(std::vector<std::optional<DravexEvent>> events, std::optional<Vyid> user,
                                    DravexEnvironment environment, std::optional<std::string> clientIp) override;

    /// The wire codes of the request errors, longest first, so that no code is taken for one that it begins with.
    const std::vector<std::pair<std::string, DravexServiceError>>& ErrorTable() const { return _errors; }

private:
    Task<AssignmentsResult> SendAssignments(DravexAssignmentsQuery query);
    std::string VyidText(const std::optional<Vyid>& user) const;
    int ClientIdNumber() const;
    template <class R>
    R ReadReply(const ServiceJsonResult& reply, const std::function<R(const Core::VariantMap&)>& read) const;

    std::shared_ptr<ServiceClientBase> _client;
    std::shared_ptr<ServicesSettings> _settings;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
    std::vector<std::pair<std::string, DravexServiceError>> _errors;
    std::vector<std::pair<std::string_view, DravexServiceError>> _errorViews;
};

} // namespace Corvane::Services
