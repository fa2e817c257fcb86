#pragma once

#include "Packages/CorvaneAds/Context/UserContext.h"

#include <string>

namespace Corvane::Ads {

/// A user context with targeting operations under their general names.
class TargetingContext : public UserContext
{
public:
    void AddTargetingParameter(std::string key, std::string value)
    {
        AddCustomTargetingParameter({std::move(key), std::move(value)});
    }
    void RemoveTargetingParameter(const std::string& key) { RemoveCustomTargetingParameter(key); }
    void RemoveTargetingParameters() { RemoveAllCustomTargetingParameters(); }
};

} // namespace Corvane::Ads
