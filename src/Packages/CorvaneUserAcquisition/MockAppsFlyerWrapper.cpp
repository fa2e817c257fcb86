/*
 * Implements the two longer methods of the test wrapper, which set flags and keep the settings
 * instead of touching an SDK.
 */
#include "Packages/CorvaneUserAcquisition/MockAppsFlyerWrapper.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneUserAcquisition/AppsFlyerWrapperBase.h"
#include "Runtime/Task.h"

namespace Corvane::Metrics::UserAcquisition {

std::shared_ptr<AttributionSceneObject> MockAppsFlyerWrapper::CreateAppsFlyerSceneObject()
{
    TestAppsFlyerAwake = true;
    // The callback does nothing, so a test may invoke it freely.
    return std::make_shared<AttributionSceneObject>(AttributionSceneObject{"MockAppsFlyerWrapper", [] {}});
}

Task<> MockAppsFlyerWrapper::Initialize(std::shared_ptr<AppsFlyerSettings> settings)
{
    // The settings are shared, not copied: later changes by the caller show up here.
    TestAppsFlyerSettings = std::move(settings);
    TestAppsFlyerInitialized = true;
    return Task<>::Completed();
}

} // namespace Corvane::Metrics::UserAcquisition
