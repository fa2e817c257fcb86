#pragma once

#include "Core/Remote/Web/GetRequest.h"

#include <string>

namespace Quadrel::Core {

class FetchSocialPackageGameFeatureRequest final : public GetRequest
{
public:
    explicit FetchSocialPackageGameFeatureRequest(std::string featureName) : GetRequest("user/feature/")
    {
        AddParameter("feature_name", std::move(featureName));
    }
};

} // namespace Quadrel::Core
