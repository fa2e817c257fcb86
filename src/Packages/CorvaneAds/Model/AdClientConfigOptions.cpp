/*
 * Keeps the client switches and mirrors them into a second options object once an implementation
 * is chosen. Each setter stores the value here first and then passes it to the native object, if
 * there is one. Switches set before SetImplementation are not lost, because the native object is
 * built from the values held at that moment.
 */
#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"

#include "Runtime/MainLoop.h"

namespace Corvane::Ads {
namespace {

// A type of its own, so that the factory gets its own entry in the run-scoped storage, which is
// looked up by type.
struct NativeFactorySlot
{
    AdClientConfigOptions::NativeFactory Factory;
};

AdClientConfigOptions::NativeFactory& Factory()
{
    return Runtime::RunScoped<NativeFactorySlot>().Factory;
}

std::string Flag(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void AdClientConfigOptions::SetNativeFactory(NativeFactory factory)
{
    Factory() = std::move(factory);
}

void AdClientConfigOptions::SetImplementation(Ads::Implementation implementation)
{
    _implementation = implementation;
    if (implementation == Ads::Implementation::UniZuva) {
        // The managed engine reads this object itself; it is never freed through this alias.
        _raw = std::shared_ptr<AdClientConfigOptions>(std::shared_ptr<AdClientConfigOptions>(), this);
    } else if (implementation == Ads::Implementation::Native) {
        // An empty std::function tests false, so without an installed factory a plain copy stands
        // in.
        if (Factory()) {
            _raw = Factory()(*this);
        } else {
            // The copy's own `_raw` stays null, so its setters store the value and forward no
            // further.
            auto copy = std::make_shared<AdClientConfigOptions>();
            copy->_developmentMode = _developmentMode;
            copy->_standInAdLoad = _standInAdLoad;
            copy->_continueLoadingI12 = _continueLoadingI12;
            copy->_automatedPurchaseTracking = _automatedPurchaseTracking;
            copy->_networksTestMode = _networksTestMode;
            _raw = std::move(copy);
        }
    }
}

void AdClientConfigOptions::SetDevelopmentModeEnabled(bool value)
{
    // In the UniZuva case Forward gives null, which keeps the setter from calling itself through
    // the alias.
    _developmentMode = value;
    if (AdClientConfigOptions* raw = Forward())
        raw->SetDevelopmentModeEnabled(value);
}

void AdClientConfigOptions::SetStandInAdLoadEnabled(bool value)
{
    _standInAdLoad = value;
    if (AdClientConfigOptions* raw = Forward())
        raw->SetStandInAdLoadEnabled(value);
}

void AdClientConfigOptions::SetContinueLoadingI12Enabled(bool value)
{
    _continueLoadingI12 = value;
    if (AdClientConfigOptions* raw = Forward())
        raw->SetContinueLoadingI12Enabled(value);
}

void AdClientConfigOptions::SetAutomatedInAppPurchaseTrackingEnabled(bool value)
{
    _automatedPurchaseTracking = value;
    if (AdClientConfigOptions* raw = Forward())
        raw->SetAutomatedInAppPurchaseTrackingEnabled(value);
}

void AdClientConfigOptions::SetNetworksTestModeEnabled(bool value)
{
    _networksTestMode = value;
    if (AdClientConfigOptions* raw = Forward())
        raw->SetNetworksTestModeEnabled(value);
}

std::string AdClientConfigOptions::ToString() const
{
    return "developmentModeEnabled = " + Flag(_developmentMode) + " standInAdLoadEnabled = " + Flag(_standInAdLoad) +
           " continueLoadingI12Enabled = " + Flag(_continueLoadingI12) +
           " automatedInAppPurchaseTrackingEnabled = " + Flag(_automatedPurchaseTracking) +
           " networksTestModeEnabled = " + Flag(_networksTestMode);
}

} // namespace Corvane::Ads
