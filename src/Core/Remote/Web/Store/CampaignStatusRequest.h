/*
 * Declares the GET that asks how a campaign stands for a uid, fully set at construction.
 */
#pragma once

#include "Core/Remote/Web/GetRequest.h"

#include <string>

namespace Quadrel::Core {

class CampaignStatusRequest final : public GetRequest
{
public:
    CampaignStatusRequest(std::string uid, std::string campaign, std::string clientOs, std::string clientAppVersion);
};

} // namespace Quadrel::Core
