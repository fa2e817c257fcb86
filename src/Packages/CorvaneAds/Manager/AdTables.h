#pragma once

#include "Packages/CorvaneAds/Model/BannerAd.h"
#include "Packages/CorvaneAds/Model/InterstitialAd.h"
#include "Packages/CorvaneAds/Model/PrestitialAd.h"
#include "Packages/CorvaneAds/Model/RewardedAd.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads {

class DynamicAdPlacement;
class CustomContentLoader;

template <class Ad> using SlotTable = std::map<std::string, std::shared_ptr<Ad>, std::less<>>;

/// The ads manager's ad objects by slot, one table per format, for the whole run. The full-screen and custom-content
/// tables are made afresh at each start of the runner and are absent before the first; banners and placements live
/// from first use.
struct AdTables
{
    static AdTables& Current();

    std::optional<SlotTable<InterstitialAd>> Interstitials;
    std::optional<SlotTable<PrestitialAd>> Prestitials;
    std::optional<SlotTable<RewardedAd>> Rewardeds;
    std::optional<SlotTable<CustomContentLoader>> CustomContents;
    SlotTable<BannerAd> Banners;
    /// By slot, then by surface; a slot goes with its last placement.
    std::map<std::string, SlotTable<DynamicAdPlacement>, std::less<>> Placements;
    /// The SDK's answer, asked once.
    std::optional<bool> AdaptiveBanners;
};

} // namespace Corvane::Ads
