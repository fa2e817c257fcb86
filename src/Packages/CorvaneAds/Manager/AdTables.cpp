/*
 * Fetches the ad tables from run-scoped storage, so that callers in the same run share them.
 */
#include "Packages/CorvaneAds/Manager/AdTables.h"

#include "Packages/CorvaneAds/Formats/CustomContentLoader.h"
#include "Packages/CorvaneAds/Formats/DynamicAdPlacement.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads {

AdTables& AdTables::Current()
{
    return RunScoped<AdTables>();
}

} // namespace Corvane::Ads
