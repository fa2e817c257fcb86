#pragma once

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/Text.h"
#include "Runtime/MainLoop.h"

#include <cstdint>
#include <string>

namespace Corvane::Ads {

/// What a consent run sends to the ad decision engine: one shared instance for the run of the app, written by the
/// runner before each consent run.
struct ConsentManagementParameters
{
    std::string AuthToken;
    std::int32_t ClientId = 0;
    std::string PlayerId;

    bool IsValid() const
    {
        if (!Runtime::IsBlank(AuthToken))
            return true;
        AdLogger::Warning("Required ConsentManagementParameters are either null or whitespaces");
        return false;
    }

    static ConsentManagementParameters& Shared() { return Runtime::RunScoped<ConsentManagementParameters>(); }
};

} // namespace Corvane::Ads
