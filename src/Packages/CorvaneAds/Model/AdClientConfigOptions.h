#pragma once

#include "Packages/CorvaneAds/Model/AdLogger.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Ads {

/// The client switches handed to the ads SDK at start. Set to the native implementation, it keeps a native options
/// object built from the switches and forwards every later switch change to it.
class AdClientConfigOptions
{
public:
    /// Builds the native options object from these switches; the native layer installs its own.
    using NativeFactory = std::function<std::shared_ptr<AdClientConfigOptions>(const AdClientConfigOptions&)>;
    static void SetNativeFactory(NativeFactory factory);

    virtual ~AdClientConfigOptions() = default;

    Ads::Implementation Implementation() const { return _implementation; }
    virtual void SetImplementation(Ads::Implementation implementation);
    const std::shared_ptr<AdClientConfigOptions>& RawImplementation() const { return _raw; }
    bool IsNative() const { return _raw && _implementation == Ads::Implementation::Native; }

    bool DevelopmentModeEnabled() const { return _developmentMode; }
    virtual void SetDevelopmentModeEnabled(bool value);
    bool StandInAdLoadEnabled() const { return _standInAdLoad; }
    virtual void SetStandInAdLoadEnabled(bool value);
    bool ContinueLoadingI12Enabled() const { return _continueLoadingI12; }
    virtual void SetContinueLoadingI12Enabled(bool value);
    bool AutomatedInAppPurchaseTrackingEnabled() const { return _automatedPurchaseTracking; }
    virtual void SetAutomatedInAppPurchaseTrackingEnabled(bool value);
    bool NetworksTestModeEnabled() const { return _networksTestMode; }
    virtual void SetNetworksTestModeEnabled(bool value);

    std::string ToString() const;

private:
    /// The native object to forward to, when there is one.
    AdClientConfigOptions* Forward() const { return IsNative() && _raw.get() != this ? _raw.get() : nullptr; }

    Ads::Implementation _implementation = Ads::Implementation::Native;
    bool _developmentMode = false;
    bool _standInAdLoad = false;
    bool _continueLoadingI12 = false;
    bool _automatedPurchaseTracking = false;
    bool _networksTestMode = false;
    std::shared_ptr<AdClientConfigOptions> _raw;
};

} // namespace Corvane::Ads
