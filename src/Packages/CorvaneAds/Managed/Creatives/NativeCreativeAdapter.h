#pragma once

#include "Packages/CorvaneAds/Managed/Creatives/CreativeAdapters.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneAds/Requests/AdEngineRequest.h"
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

    /// Keeps the companion's object and makes the adapter findable under its hash.
    void Register(NativeHandle handle);

    NativeHandle _handle;
};

/// A rich (HTML) creative, which also reports the creative's own events.
class MraidCreativeAdapter final : public NativeCreativeAdapter
{
public:
    static constexpr const char* LOG_TAG = "MraidCreativeAdapter";

    /// Reward grants are confirmed with the ad decision engine at `endpoint`.
    static std::shared_ptr<MraidCreativeAdapter> Create(std::shared_ptr<LineItem> lineItem,
                                                        std::weak_ptr<ICreativeAdapterDelegate> delegate,
                                                        std::shared_ptr<IReportService> reportService,
                                                        RichPlacementType placement, AdEngineEndpoint endpoint);

    void Report(Core::VariantMap* fields) override;
    void ReportClick(Core::VariantMap* fields) override;
    void ReportQuartile(Core::VariantMap* fields) override;
    void ReportConsent(Core::VariantMap* fields) override;
    void ReportStop(Core::VariantMap* fields) override;
    void UpdateIncentivizedCreditPayload(Core::VariantMap* fields) override;
    void VerifyRewardGrant(Core::VariantMap* fields) override;

private:
    using NativeCreativeAdapter::NativeCreativeAdapter;

    AdEngineEndpoint _endpoint;
};

class ImageCreativeAdapter final : public NativeCreativeAdapter
{
public:
    static std::shared_ptr<ImageCreativeAdapter> Create(std::shared_ptr<LineItem> lineItem,
                                                        std::weak_ptr<ICreativeAdapterDelegate> delegate,
                                                        std::shared_ptr<IReportService> reportService,
                                                        ImagePlacementType placement);

private:
    using NativeCreativeAdapter::NativeCreativeAdapter;
};

/// The companion's full-screen container of one showing.
class InterstitialAdContainer final : public IAdContainer, public std::enable_shared_from_this<InterstitialAdContainer>
{
public:
    enum class NativeMessageType : std::int32_t {
        AdContainerCreated = 0,
        AdContainerDestroyed = 1,
        AdContainerVisible = 2,
        UserRequestedClose = 3
    };

    static std::shared_ptr<InterstitialAdContainer> Create(std::weak_ptr<IInterstitialAdContainerDelegate> delegate);
    ~InterstitialAdContainer() override;

    /// Asks the companion to close it; it stays findable until the companion reports it destroyed.
    void CloseAd() override;
    const NativeHandle& GetNativeHandle() const { return _handle; }

    static void RaiseEventForNativeMessage(const std::string& message, std::int32_t kind);

private:
    explicit InterstitialAdContainer(std::weak_ptr<IInterstitialAdContainerDelegate> delegate);

    NativeHandle _handle;
    std::weak_ptr<IInterstitialAdContainerDelegate> _adDelegate;
};

} // namespace Corvane::Ads::Managed
