#pragma once

#include "Packages/CorvaneAds/Managed/Creatives/ICreativeAdapter.h"
#include "Packages/CorvaneAds/Managed/Creatives/ICreativeAdapterDelegate.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads::Managed {

class IReportService;

/// What every adapter shares: the line item, the content it renders, the delegate it reports to until destroyed,
/// and the revenue and grouping values derived from the line item.
class CreativeAdapterBase : public ICreativeAdapter
{
public:
    /// Without a content, the first content of class `Content` or `ThirdParty` is taken.
    CreativeAdapterBase(std::shared_ptr<LineItem> lineItem, std::weak_ptr<ICreativeAdapterDelegate> delegate,
                        std::shared_ptr<IReportService> reportService,
                        std::optional<AdContent> adContent = std::nullopt);

    static std::optional<AdContent> SelectAdContent(const LineItem* lineItem);

    std::optional<std::string> NetworkRequestId() const override { return _networkRequestId; }
    std::optional<std::string> NetworkName() const override { return _networkName; }
    std::optional<std::string> NetworkLineItemId() const override { return _networkLineItemId; }
    std::optional<std::string> NetworkLineItemName() const override { return _networkLineItemName; }
    std::optional<std::string> AuctionId() const override { return _auctionId; }
    void SetNetworkRequestId(std::optional<std::string> value) { _networkRequestId = std::move(value); }
    void SetNetworkName(std::optional<std::string> value) { _networkName = std::move(value); }
    void SetNetworkLineItemId(std::optional<std::string> value) { _networkLineItemId = std::move(value); }
    void SetNetworkLineItemName(std::optional<std::string> value) { _networkLineItemName = std::move(value); }
    void SetAuctionId(std::optional<std::string> value) { _auctionId = std::move(value); }

    std::optional<std::string> GetVic() const override;
    std::optional<double> GetRevenue() const override;
    std::optional<double> GetPublisherRevenue() const override { return GetRevenue(); }
    bool IsDirect() const override { return false; }
    AdValidation ValidateAd() const override;
    void DestroyAd() override { _delegate.reset(); }
    std::optional<std::string> GetAdGroupId() const override;
    std::optional<std::string> GetAdGroupName() const override;
    std::optional<std::string> GetPrecision() const override { return "publisher_defined"; }
    std::optional<std::string> GetCountry() const override;
    std::optional<std::string> GetAdUnitFormat() const override;
    std::optional<std::string> GetCreativeId() const override;

    std::string GetImpressionId() const { return _lineItem ? _lineItem->ImpressionId : std::string(); }
    /// The rewarded ad's custom data for its ad network: its JSON in Base64; none when it cannot be built.
    std::optional<std::string> CreateCustomData(const std::string& surfaceName) const;

    const std::shared_ptr<LineItem>& Item() const { return _lineItem; }
    /// The delegate while the adapter is not destroyed.
    std::shared_ptr<ICreativeAdapterDelegate> Delegate() const { return _delegate.lock(); }

protected:
    std::weak_ptr<ICreativeAdapterDelegate> _delegate;
    std::shared_ptr<LineItem> _lineItem;
    std::optional<AdContent> _adContent;
    std::shared_ptr<IReportService> _reportService;

private:
    std::optional<std::string> _networkRequestId;
    std::optional<std::string> _networkName;
    std::optional<std::string> _networkLineItemId;
    std::optional<std::string> _networkLineItemName;
    std::optional<std::string> _auctionId;
};

} // namespace Corvane::Ads::Managed
