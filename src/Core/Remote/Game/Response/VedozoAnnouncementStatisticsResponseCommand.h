/*
 * Declares the command that carries the user's counters from the reply to the tournament service,
 * which the constructor fetches and the command then holds for its whole life.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

class IVedozoService;

/// VedozoAnnouncementStatistics: the user's counters.
class VedozoAnnouncementStatisticsResponseCommand final
    : public AbstractResponseCommand<VedozoAnnouncementStatisticsResponse>
{
public:
    explicit VedozoAnnouncementStatisticsResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoAnnouncementStatisticsResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

} // namespace Quadrel::Core
