#pragma once

#include "Core/Remote/Web/FormRequest.h"
#include "Core/Remote/Web/RewardCenter/RewardCenterResponses.h"

#include <string>

namespace Quadrel::Core {

/// One of the three progress actions of the reward center.
class RewardCenterProgressRequest final : public FormRequest
{
public:
    explicit RewardCenterProgressRequest(RewardCenterProgressEndpointType endpointType);

    void SetConfigId(std::string value) { AddParameter("config_id", std::move(value)); }
    /// The empty path for a value that names no action.
    static std::string EndPointOf(RewardCenterProgressEndpointType endpointType);
};

} // namespace Quadrel::Core
