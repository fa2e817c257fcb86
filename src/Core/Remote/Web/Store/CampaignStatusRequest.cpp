/*
 * Asks with a GET for the status of one campaign for one uid.
 */
#include "Core/Remote/Web/Store/CampaignStatusRequest.h"

namespace Quadrel::Core {

// Four strings in a row: a swapped pair still compiles and lands under the wrong name.
CampaignStatusRequest::CampaignStatusRequest(std::string uid, std::string campaign, std::string clientOs,
                                             std::string clientAppVersion) : GetRequest("product/campaign/status")
{
    AddParameter("uid", std::move(uid));
    AddParameter("campaign", std::move(campaign));
    AddParameter("client_os", std::move(clientOs));
    AddParameter("client_app_version", std::move(clientAppVersion));
}

} // namespace Quadrel::Core
