#pragma once

#include "Packages/CorvaneAds/Context/ZuvaContext.h"
#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"

namespace Corvane::Ads {

/// The native twin of a user context: owns the SDK's user context and sends it every change, one call each. Its
/// inherited getters are not kept up to date; readers use the managed record.
class NativeUserContext : public UserContext
{
public:
    NativeUserContext();
    /// Copies the source's values that are not blank, then always its auth info and every targeting parameter.
    explicit NativeUserContext(UserContext& source);

    const NativeHandle& Handle() const { return _handle; }

    void SetAppNetworkUserId(OptionalText value) override;
    OptionalText PlayerId() const override;
    /// Stores the player id as the current one and sends it; after the mediator-initialised notice a new auth
    /// session and consent run follow, before that the completion is raised at once.
    void SetPlayerId(OptionalText value) override;
    void SetVLiveId(OptionalText value) override;
    void SetVLiveToken(OptionalText value) override;
    void SetFacebookId(OptionalText value) override;
    void SetFacebookToken(OptionalText value) override;
    void SetRukId(OptionalText value) override;
    void SetRukToken(OptionalText value) override;
    void SetUserAuthInfo(OptionalText snId, OptionalText snVyid, OptionalText snAuthToken, OptionalText snUId) override;
    void AddCustomTargetingParameter(const TargetingParameter& parameter) override;
    void RemoveCustomTargetingParameter(const std::string& key) override;
    void RemoveAllCustomTargetingParameters() override;

private:
    NativeHandle _handle;
};

class NativeDravexContext : public DravexContext
{
public:
    NativeDravexContext();
    explicit NativeDravexContext(const DravexContext& source);

    const NativeHandle& Handle() const { return _handle; }

    void AddAttribute(const std::string& key, const std::string& value) override;
    void RemoveAttribute(const std::string& key) override;
    bool KeyExists(const std::string& key) const override;

private:
    NativeHandle _handle;
};

class NativeMediatorContext : public MediatorContext
{
public:
    /// The SDK's mediator context from the source's native mediator name and its dictionary as JSON.
    explicit NativeMediatorContext(const MediatorContext& source);

    const NativeHandle& Handle() const { return _handle; }

    void SetShouldCallSetUserConsentFalse(bool value) override;

private:
    NativeHandle _handle;
};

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

/// The twin whose SDK object the runners hand to the SDK's start.
class NativeZuvaContext : public ZuvaContext
{
public:
    NativeZuvaContext();
    explicit NativeZuvaContext(std::shared_ptr<NativeUserContext> userContext);
    NativeZuvaContext(std::shared_ptr<NativeUserContext> userContext,
                      std::shared_ptr<NativeDravexContext> dravexContext);
    NativeZuvaContext(std::shared_ptr<NativeUserContext> userContext,
                      std::shared_ptr<NativeDravexContext> dravexContext,
                      std::shared_ptr<NativeMediatorContext> mediatorContext);

    const NativeHandle& Handle() const { return _handle; }

private:
    NativeHandle _handle;
};

} // namespace Corvane::Ads
