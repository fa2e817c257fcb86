#pragma once

#include "Packages/CorvaneAds/Managed/Creatives/CreativeAdapterBase.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneAds/Requests/BaseAdEngineRequest.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads::Managed {

/// A creative that the engine's companion renders: the companion object is made with the adapter and answers with
/// messages that name it by its hash code, which find the adapter for as long as something holds it.
class NativeCreativeAdapter : public CreativeAdapterBase, public std::enable_shared_from_this<NativeCreativeAdapter>
{
public:
    enum class CreativeNativeMessageType : std::int32_t {
        AdLoaded = 0,
        AdFailedToLoad = 1,
        RequestClose = 2,
        IncentivizedAdCredit = 3,
        AdClicked = 4,
        AdResized = 5,
        AdCollapsed = 6,
        SetCloseAllowed = 7,
        RestartCloseDelay = 8,
        PauseCloseDelayTimer = 9,
        ResumeCloseDelayTimer = 10
    };
    enum class NativeMessageType : std::int32_t {
        Report = 0,
        ReportClick = 1,
        ReportStop = 2,
        ReportQuartile = 3,
        ReportConsent = 4,
        IncentiveCreditPayload = 5
    };
    enum class RemoteServiceNativeMessageType : std::int32_t { VerifyRewardGrant = 0 };

    ~NativeCreativeAdapter() override;

    /// The line item as the companion reads it.
    static std::string BuildLineItemString(const LineItem& lineItem);

    static void RaiseCreativeEventForNativeMessage(const std::string& message, std::int32_t kind);
    static void RaiseEventForNativeMessage(const std::string& message, std::int32_t kind);
    static void RaiseRemoteServiceEventForNativeMessage(const std::string& message, std::int32_t kind);

    const NativeHandle& Handle() const { return _handle; }

    std::optional<std::string> GetReportingAdType() const override { return std::nullopt; }
    std::optional<std::string> GetNetworkType() const override { return std::nullopt; }
    void LoadAd() override;
    void ShowAd(const std::shared_ptr<IAdContainer>& adContainer) override;
    void ShowDirectAd(const std::string&) override {}
    void OnReusedAd() override {}
    void OnAdVisible() override;
    void OnAdHidden() override;
    void IsCloseAllowedUpdate(bool allowed) override;
    void OnCloseAllowedChanged(const std::shared_ptr<IAdContainer>& adContainer) override;
    void RequestClose() override;
    bool IsAdTranslucent() const override;
    void ClearRevenueData() override {}
    void DestroyAd() override;

    virtual void Report(Core::VariantMap*) {}
    virtual void ReportClick(Core::VariantMap*) {}
    virtual void ReportQuartile(Core::VariantMap*) {}
    virtual void ReportConsent(Core::VariantMap*) {}
    virtual void ReportStop(Core::VariantMap*) {}
    virtual void UpdateIncentivizedCreditPayload(Core::VariantMap*) {}
    virtual void VerifyRewardGrant(Core::VariantMap*) {}

protected:
    using CreativeAdapterBase::CreativeAdapterBase;

    /// Points the companion's adapter routes at the handlers above; each kind of adapter does so as it is made.
    static void InstallRoutes();

    /// Keeps the companion's object and makes the adapter findable under its hash.
    void Register(NativeHandle handle);

    NativeHandle _handle;
};

} // namespace Corvane::Ads::Managed
