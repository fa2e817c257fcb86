#pragma once

#include "Packages/CorvaneAds/Managed/AdEntities.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The contracts between a slot controller, the creative adapters it builds (one per attempted line item) and the
// full-screen container a creative is shown in.

namespace Corvane::Ads::Managed {

class ICreativeAdapter;

/// The kind of controller an adapter is hosted by.
enum class CreativeAdapterType : std::int32_t {
    CreativeBannerAdapter = 0,
    CreativeInterstitialAdapter = 1,
    CreativeRewardedAdapter = 2,
    CreativePrestitialAdapter = 3
};

/// A full-screen container that a creative is shown in.
class IAdContainer
{
public:
    virtual ~IAdContainer() = default;
    virtual void CloseAd() = 0;
};

/// What an adapter tells its controller. An adapter that was destroyed tells nothing more.
class ICreativeAdapterDelegate
{
public:
    virtual ~ICreativeAdapterDelegate() = default;
    virtual void OnLoadedAd(const std::shared_ptr<ICreativeAdapter>& adapter) = 0;
    virtual void OnFailedToLoadAd(const std::shared_ptr<ICreativeAdapter>& adapter, const std::string& message) = 0;
    virtual void OnDisplayedAd(const std::shared_ptr<ICreativeAdapter>& adapter) = 0;
    virtual void OnFailedToDisplayAd(const std::shared_ptr<ICreativeAdapter>& adapter) = 0;
    virtual void OnClickedAd(const std::shared_ptr<ICreativeAdapter>& adapter) = 0;
    virtual void OnAdResized() = 0;
    virtual void OnReceivedIlrd() = 0;
    virtual bool IsCloseAllowed() const = 0;
    virtual void SetCloseAllowed() = 0;
    virtual void RestartCloseDelay() = 0;
    virtual void PauseCloseDelayTimer() = 0;
    virtual void ResumeCloseDelayTimer() = 0;
    virtual void OnAdCollapsed() = 0;
    virtual void OnIncentivizedAdCredit() = 0;
    virtual void OnClosedAd(const std::shared_ptr<ICreativeAdapter>& adapter) = 0;
    virtual void OnCreativeAdapterRequestClose(const std::shared_ptr<ICreativeAdapter>& adapter) = 0;
};

/// What a full-screen container tells the controller that opened it.
class IInterstitialAdContainerDelegate
{
public:
    virtual ~IInterstitialAdContainerDelegate() = default;
    virtual void OnAdContainerCreated(const std::shared_ptr<IAdContainer>& container) = 0;
    virtual void OnAdContainerDestroyed(const std::shared_ptr<IAdContainer>& container) = 0;
    virtual void OnAdContainerVisible(const std::shared_ptr<IAdContainer>& container) = 0;
    virtual void OnAdContainerHidden(const std::shared_ptr<IAdContainer>& container) = 0;
    virtual void OnUserRequestedClose(const std::shared_ptr<IAdContainer>& container) = 0;
};

/// Renders one line item for a controller: loads it, shows it in a container or by itself, and reports back through
/// its delegate.
class ICreativeAdapter
{
public:
    virtual ~ICreativeAdapter() = default;

    virtual std::optional<std::string> NetworkRequestId() const = 0;
    virtual std::optional<std::string> NetworkName() const = 0;
    virtual std::optional<std::string> NetworkLineItemId() const = 0;
    virtual std::optional<std::string> NetworkLineItemName() const = 0;
    virtual std::optional<std::string> AuctionId() const = 0;
    virtual std::optional<std::string> GetReportingAdType() const = 0;
    virtual std::optional<double> GetPublisherRevenue() const = 0;
    virtual std::optional<double> GetRevenue() const = 0;
    virtual std::optional<std::string> GetNetworkType() const = 0;
    virtual std::optional<std::string> GetVic() const = 0;
    virtual AdValidation ValidateAd() const = 0;
    virtual void DestroyAd() = 0;
    virtual bool IsDirect() const = 0;
    virtual void OnReusedAd() = 0;
    virtual void ShowDirectAd(const std::string& surfaceName) = 0;
    virtual void ShowAd(const std::shared_ptr<IAdContainer>& adContainer) = 0;
    virtual void LoadAd() = 0;
    virtual void OnAdVisible() = 0;
    virtual void OnAdHidden() = 0;
    virtual void IsCloseAllowedUpdate(bool allowed) = 0;
    virtual void OnCloseAllowedChanged(const std::shared_ptr<IAdContainer>& adContainer) = 0;
    virtual void RequestClose() = 0;
    virtual bool IsAdTranslucent() const = 0;
    virtual std::optional<std::string> GetAdGroupId() const = 0;
    virtual std::optional<std::string> GetAdGroupName() const = 0;
    virtual std::optional<std::string> GetPrecision() const = 0;
    virtual std::optional<std::string> GetCountry() const = 0;
    virtual std::optional<std::string> GetAdUnitFormat() const = 0;
    virtual std::optional<std::string> GetCreativeId() const = 0;
    virtual void ClearRevenueData() = 0;
};

} // namespace Corvane::Ads::Managed
