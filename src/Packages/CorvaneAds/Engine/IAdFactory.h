/*
 * Declares the interface through which ad objects are made and the services they share are
 * reached, with Start and Destroy as its lifetime calls.
 */
#pragma once

#include "Packages/CorvaneAds/Formats/AdSize.h"
#include "Packages/CorvaneAds/Formats/BannerPosition.h"
#include "Packages/CorvaneAds/Model/BannerAd.h"
#include "Packages/CorvaneAds/Model/InterstitialAd.h"
#include "Packages/CorvaneAds/Model/PrestitialAd.h"
#include "Packages/CorvaneAds/Model/RewardedAd.h"

#include <memory>

namespace Corvane::Ads {

namespace Managed {
// Forward declarations are enough here, because a shared pointer to an incomplete type may be
// declared and returned; code that uses the services must include their headers.
class IIncentivizedCreditQueue;
class IReportService;
} // namespace Managed

/// How the managed engine makes its ad objects: one controller per ad asked for, all sharing the engine's report
/// service and credit queue.
class IAdFactory
{
public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~IAdFactory() = default;

    virtual std::shared_ptr<Managed::IIncentivizedCreditQueue> IncentivizedCreditQueue() const = 0;
    virtual std::shared_ptr<Managed::IReportService> ReportService() const = 0;
    virtual void Start() = 0;
    virtual void Destroy() = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const OptionalText& slotName) = 0;
    virtual std::shared_ptr<PrestitialAd> CreatePrestitialAd(const OptionalText& slotName) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const OptionalText& slotName) = 0;
    // Places the banner by a named position, and the size may be none.
    virtual std::shared_ptr<BannerAd> CreateBannerAd(const OptionalText& adSlot, std::optional<AdSize> adSize,
                                                     BannerPosition bannerPosition, bool useSafeAreaOnly) = 0;
    // Places the banner by coordinates, and here a size is required.
    virtual std::shared_ptr<BannerAd> CreateBannerAd(const OptionalText& slotName, AdSize adSize, int x, int y) = 0;
};

} // namespace Corvane::Ads
