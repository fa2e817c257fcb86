/*
 * Declares the adapter that hands the screen to the consent manager instead of rendering a line
 * item's content. It therefore answers yes to IsDirect, and the calls about containers, visibility
 * and closing do nothing. Instances must be owned by a shared_ptr, because loading and showing
 * call shared_from_this.
 */
#pragma once

#include "Packages/CorvaneAds/Managed/Creatives/CreativeAdapterBase.h"
#include "Packages/CorvaneAds/Managed/Creatives/IAdContainer.h"
#include "Packages/CorvaneAds/Managed/Creatives/ICreativeAdapter.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads::Managed {

/// Shows the consent platform's first layer as a direct full-screen ad.
class ConsentManagementCreativeAdapter final : public CreativeAdapterBase,
                                               public std::enable_shared_from_this<ConsentManagementCreativeAdapter>
{
public:
    using CreativeAdapterBase::CreativeAdapterBase;

    std::optional<std::string> GetReportingAdType() const override { return std::nullopt; }
    std::optional<std::string> GetNetworkType() const override { return std::nullopt; }
    bool IsDirect() const override { return true; }
    // Replaces the base check, which fails without ad content; this adapter reads no content, so a
    // line item without any is still valid.
    AdValidation ValidateAd() const override { return {}; }
    void LoadAd() override;
    void ShowDirectAd(const std::string& surfaceName) override;
    void ShowAd(const std::shared_ptr<IAdContainer>&) override {}
    void OnReusedAd() override {}
    void OnAdVisible() override {}
    void OnAdHidden() override {}
    void IsCloseAllowedUpdate(bool) override {}
    void OnCloseAllowedChanged(const std::shared_ptr<IAdContainer>&) override {}
    void RequestClose() override {}
    bool IsAdTranslucent() const override { return false; }
    // Nothing to clear: the base class works out revenue from the line item at each call and
    // stores none.
    void ClearRevenueData() override {}
};

} // namespace Corvane::Ads::Managed
