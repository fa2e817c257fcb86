/*
 * Fetches from "reward_center" with a GET that adds no parameters.
 */
#pragma once

#include "Core/Remote/Web/GetRequest.h"

namespace Quadrel::Core {

class RewardCenterFetchRequest final : public GetRequest
{
public:
    RewardCenterFetchRequest() : GetRequest("reward_center") {}
};

} // namespace Quadrel::Core
