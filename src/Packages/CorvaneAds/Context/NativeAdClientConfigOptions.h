#pragma once

#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Runtime/Object.h"

namespace Corvane::Ads {

/// The SDK's client options, sent every switch; automated purchase tracking has no counterpart there.
class NativeAdClientConfigOptions : public AdClientConfigOptions
{
public:
    NativeAdClientConfigOptions();
    explicit NativeAdClientConfigOptions(const AdClientConfigOptions& source);

    const NativeHandle& Handle() const { return _handle; }

    void SetDevelopmentModeEnabled(bool value) override;
    void SetStandInAdLoadEnabled(bool value) override;
    void SetContinueLoadingI12Enabled(bool value) override;
    void SetAutomatedInAppPurchaseTrackingEnabled(bool value) override;
    void SetNetworksTestModeEnabled(bool value) override;

private:
    NativeHandle _handle;
};

} // namespace Corvane::Ads
