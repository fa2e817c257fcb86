/*
 * Fetches from the "vip" endpoint with a GET that adds no parameters.
 */
#pragma once

#include "Core/Remote/Web/GetRequest.h"

namespace Quadrel::Core {

class FetchVipRequest final : public GetRequest
{
public:
    FetchVipRequest() : GetRequest("vip") {}
};

} // namespace Quadrel::Core
