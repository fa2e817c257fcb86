/*
 * Forwards ad client switches to an options object created through NativeInterface, one call per
 * setter, with the handle as its own state. Copying from another options record creates the object
 * first and then replays the record's switches through the same setters.
 */
#include "Packages/CorvaneAds/Context/NativeAdClientConfigOptions.h"

#include "Packages/CorvaneAds/Native/NativeInterface.h"

namespace Corvane::Ads {

NativeAdClientConfigOptions::NativeAdClientConfigOptions() : _handle(NativeInterface::CreateClientConfigOptions()) {}

// Delegating to the default constructor fills the handle before the body runs, and the setters
// below need it. They are virtual, so during construction the overrides of a subclass would not be
// reached.
NativeAdClientConfigOptions::NativeAdClientConfigOptions(const AdClientConfigOptions& source) :
    NativeAdClientConfigOptions()
{
    SetDevelopmentModeEnabled(source.DevelopmentModeEnabled());
    SetStandInAdLoadEnabled(source.StandInAdLoadEnabled());
    SetContinueLoadingI12Enabled(source.ContinueLoadingI12Enabled());
    SetAutomatedInAppPurchaseTrackingEnabled(source.AutomatedInAppPurchaseTrackingEnabled());
    SetNetworksTestModeEnabled(source.NetworksTestModeEnabled());
}

void NativeAdClientConfigOptions::SetDevelopmentModeEnabled(bool value)
{
    NativeInterface::SetDevelopmentModeEnabled(_handle, value);
}

void NativeAdClientConfigOptions::SetStandInAdLoadEnabled(bool value)
{
    NativeInterface::SetStandInAdLoadEnabled(_handle, value);
}

void NativeAdClientConfigOptions::SetContinueLoadingI12Enabled(bool value)
{
    NativeInterface::SetContinueLoadingEnabled(_handle, value);
}

void NativeAdClientConfigOptions::SetAutomatedInAppPurchaseTrackingEnabled(bool value)
{
    NativeInterface::SetAutomatedInAppPurchaseTrackingEnabled(_handle, value);
}

void NativeAdClientConfigOptions::SetNetworksTestModeEnabled(bool value)
{
    NativeInterface::SetNetworksTestModeEnabled(_handle, value);
}

} // namespace Corvane::Ads
