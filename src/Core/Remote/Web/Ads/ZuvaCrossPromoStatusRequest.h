#pragma once

#include "Core/Remote/Web/GetRequest.h"

namespace Quadrel::Core {

class ZuvaCrossPromoStatusRequest final : public GetRequest
{
public:
    ZuvaCrossPromoStatusRequest() : GetRequest("ad/zuva") {}
};

} // namespace Quadrel::Core
