#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/ServiceResponses.h"

namespace Quadrel::Core {

class ServerMaintenanceModel;

class MaintenanceResponseCommand final : public AbstractResponseCommand<MaintenanceResponse>
{
public:
    /// Further than any maintenance is announced ahead; longer delays are held to it.
    static constexpr std::int64_t LongestNoticeSeconds = 366LL * 24 * 60 * 60;

    explicit MaintenanceResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(MaintenanceResponse& reply) override;

private:
    std::shared_ptr<ServerMaintenanceModel> _maintenance;
};

} // namespace Quadrel::Core
