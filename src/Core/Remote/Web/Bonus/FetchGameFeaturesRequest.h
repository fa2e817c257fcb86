#pragma once

#include "Core/Remote/Web/GetRequest.h"

namespace Quadrel::Core {

class FetchGameFeaturesRequest final : public GetRequest
{
public:
    FetchGameFeaturesRequest() : GetRequest("user/features/") {}
};

} // namespace Quadrel::Core
