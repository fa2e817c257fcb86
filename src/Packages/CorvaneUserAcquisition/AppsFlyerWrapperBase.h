#pragma once

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Dravex/DravexTypes.h"
#include "Packages/CorvaneUserAcquisition/AppsFlyerSettings.h"
#include "Runtime/Exception.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>

namespace Corvane::Metrics::UserAcquisition {

/// The object that carries the SDK's callback component for the app's life.
struct AttributionSceneObject
{
    std::string Name;
    std::function<void()> Destroy;
};

/// Every call the attribution strategy makes into the attribution SDK.
class AppsFlyerWrapperBase : public virtual Object
{
public:
    virtual std::shared_ptr<AttributionSceneObject> CreateAppsFlyerSceneObject() = 0;
    /// Ends once the SDK is set up with the settings and the player's privacy rules; fails when it cannot be.
    virtual Task<> Initialize(std::shared_ptr<AppsFlyerSettings> settings) = 0;
    virtual void StartAppsFlyerSDK() = 0;
    virtual void SetCustomerUserId(std::optional<std::string> cuid) = 0;
    virtual void SetAdditionalCustomData(const OptionalStringMap& customData) = 0;
    virtual void TrackEvent(const std::string& eventName, const StringMap& eventValues) = 0;
    virtual std::string getAppsFlyerId() = 0;
};

} // namespace Corvane::Metrics::UserAcquisition
