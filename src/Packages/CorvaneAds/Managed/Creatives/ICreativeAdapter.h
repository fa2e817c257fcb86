#pragma once

#include "Packages/CorvaneAds/Managed/AdEntities.h"
#include "Packages/CorvaneAds/Managed/Creatives/IAdContainer.h"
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
