/*
 * Fetches the hook set from run-scoped storage, so callers share one instance.
 */
#include "Packages/CorvaneAds/Context/AdsRuntimeHooks.h"

#include "Runtime/MainLoop.h"

namespace Corvane::Ads {

AdsRuntimeHooks& AdsRuntimeHooks::Current()
{
    return RunScoped<AdsRuntimeHooks>();
}

} // namespace Corvane::Ads
