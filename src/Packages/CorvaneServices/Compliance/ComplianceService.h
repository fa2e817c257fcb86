#pragma once

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Compliance/ComplianceServiceBase.h"

namespace Corvane::Services {

class ComplianceService final : public ComplianceServiceBase
{
public:
    explicit ComplianceService(std::shared_ptr<ServiceClientBase> serviceClient);

    Task<ComplianceResult<std::optional<PlayerGeneratePinResponse>>>
    PlayerGeneratePin(std::optional<Pid> appAuthPlayerId) override;

    /// The service's envelope read from the request's reply text. An unreadable reply fails the task.
    static ComplianceResult<std::optional<PlayerGeneratePinResponse>> ReadReply(const ServiceJsonResult& result);

private:
    std::shared_ptr<ServiceClientBase> _client;
};

} // namespace Corvane::Services
