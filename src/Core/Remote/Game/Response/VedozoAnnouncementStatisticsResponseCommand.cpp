/*
 * Hands the statistics of a reply to the tournament service when the result code is Ok; on any
 * other code the service is not called.
 */
#include "Core/Remote/Game/Response/VedozoAnnouncementStatisticsResponseCommand.h"

#include "Core/Remote/Game/ResultCode.h"

namespace Quadrel::Core {

VedozoAnnouncementStatisticsResponseCommand::VedozoAnnouncementStatisticsResponseCommand(
    const ServiceLocatorPtr& locator) : _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoAnnouncementStatisticsResponseCommand::ExecuteCommand(VedozoAnnouncementStatisticsResponse& reply)
{
    if (reply.ErrorCode == ResultCode::Ok)
        _vedozo->SetStatistics(reply.VedozoStatistics);
}

} // namespace Quadrel::Core
