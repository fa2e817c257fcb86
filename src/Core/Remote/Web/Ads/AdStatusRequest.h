#pragma once

#include "Core/Remote/Web/GetRequest.h"

namespace Quadrel::Core {

class AdStatusRequest final : public GetRequest
{
public:
    AdStatusRequest() : GetRequest("ad") {}
};

} // namespace Quadrel::Core
