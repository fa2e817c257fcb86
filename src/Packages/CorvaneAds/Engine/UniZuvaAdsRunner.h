#pragma once

#include "Packages/CorvaneAds/Runner/AdsRunnerShared.h"

#include <string>

namespace Corvane::Ads {

/// The managed engine's runner, of which this system uses only the mediator's name: the engine never runs, so the
/// name is always that of the runner base's default mediator.
struct UniZuvaAdsRunner
{
    static std::string MediatorString() { return EnumName(AdsRunnerShared::Current().DefaultMediatorType); }
};

} // namespace Corvane::Ads
