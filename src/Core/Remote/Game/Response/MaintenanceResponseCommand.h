#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/ServiceResponses.h"
#include "Runtime/TimeSpan.h"

namespace Quadrel::Core {

class ServerMaintenanceModel;

class MaintenanceResponseCommand final : public AbstractResponseCommand<MaintenanceResponse>
{
public:
    /// Further than any maintenance is announced ahead; longer delays are held to it.
    static constexpr TimeSpan LongestNotice = TimeSpan::FromDays(366);

    explicit MaintenanceResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(MaintenanceResponse& reply) override;

private:
    std::shared_ptr<ServerMaintenanceModel> _maintenance;
};

} // namespace Quadrel::Core
