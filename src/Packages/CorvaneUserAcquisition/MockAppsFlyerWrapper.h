/*
 * Stands in for the AppsFlyer wrapper in tests by storing its inputs in public fields that a test
 * can read directly. No call depends on an earlier one, so a wrong order is not refused; a test
 * has to check the flags itself.
 */
#pragma once

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Dravex/DravexTypes.h"
#include "Packages/CorvaneUserAcquisition/AppsFlyerSettings.h"
#include "Packages/CorvaneUserAcquisition/AppsFlyerWrapperBase.h"
#include "Runtime/Task.h"

#include <memory>

namespace Corvane::Metrics::UserAcquisition {

/// Records what it is asked, for tests.
class MockAppsFlyerWrapper final : public AppsFlyerWrapperBase
{
public:
    bool TestAppsFlyerAwake = false;
    bool TestAppsFlyerInitialized = false;
    bool TestAppsFlyerStarted = false;
    std::shared_ptr<AppsFlyerSettings> TestAppsFlyerSettings;
    // Event names in call order, repeats included; the event values are not kept.
    std::vector<std::string> AppsFlyerEvents;
    // Empty before the first call, and also after a call that passes no id.
    std::optional<std::string> AppsFlyerCUID;
    // Holds the map of the last call only, since each call replaces it whole.
    OptionalStringMap AppsFlyerCustomData;

    std::shared_ptr<AttributionSceneObject> CreateAppsFlyerSceneObject() override;
    Task<> Initialize(std::shared_ptr<AppsFlyerSettings> settings) override;
    void StartAppsFlyerSDK() override { TestAppsFlyerStarted = true; }
    void SetCustomerUserId(std::optional<std::string> cuid) override { AppsFlyerCUID = std::move(cuid); }
    void SetAdditionalCustomData(const OptionalStringMap& customData) override { AppsFlyerCustomData = customData; }
    void TrackEvent(const std::string& eventName, const StringMap&) override { AppsFlyerEvents.push_back(eventName); }
    std::string getAppsFlyerId() override { return "appsFlyerId"; }
};

} // namespace Corvane::Metrics::UserAcquisition
