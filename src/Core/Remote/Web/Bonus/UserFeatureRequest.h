#pragma once

#include "Core/Remote/Web/GetRequest.h"

namespace Quadrel::Core {

class UserFeatureRequest final : public GetRequest
{
public:
    UserFeatureRequest() : GetRequest("user/features") {}
};

} // namespace Quadrel::Core
