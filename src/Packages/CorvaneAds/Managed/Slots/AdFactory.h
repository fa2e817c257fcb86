#pragma once

#include "Packages/CorvaneAds/Context/SdkReports.h"
#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneAds/Engine/IAdFactory.h"
#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"
#include "Packages/CorvaneAds/Requests/BaseAdEngineRequest.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads {
class InitializationConfiguration;
} // namespace Corvane::Ads

namespace Corvane::Ads::Managed {

class IncentivizedCreditQueue;
class ReportService;

/// The managed engine's ad objects: one slot controller per ad asked for, all sharing the factory's report service
/// and credit queue, which live exactly as long as the factory.
class AdFactory final : public IAdFactory
{
public:
    /// The report store is kept in `dataFolder`; the engine's requests go to `endpoint`.
    AdFactory(std::shared_ptr<const InitializationConfiguration> configuration,
              ZuvaConstants::MediatorType mediatorType,
              std::shared_ptr<const AdClientConfigOptions> clientConfigOptions, AdEngineEndpoint endpoint,
              const std::filesystem::path& dataFolder);

    std::shared_ptr<IIncentivizedCreditQueue> IncentivizedCreditQueue() const override;
    std::shared_ptr<IReportService> ReportService() const override;
    void Start() override;
    void Destroy() override;
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const OptionalText& slotName) override;
    std::shared_ptr<PrestitialAd> CreatePrestitialAd(const OptionalText& slotName) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const OptionalText& slotName) override;
    std::shared_ptr<BannerAd> CreateBannerAd(const OptionalText& slotName, std::optional<AdSize> adSize,
                                             BannerPosition bannerPosition, bool useSafeAreaOnly) override;
    std::shared_ptr<BannerAd> CreateBannerAd(const OptionalText& slotName, AdSize adSize, int x, int y) override;

private:
    template <class Parameters> void Fill(Parameters& parameters, const OptionalText& slotName) const;

    std::shared_ptr<const InitializationConfiguration> _configuration;
    ZuvaConstants::MediatorType _mediatorType;
    std::shared_ptr<const AdClientConfigOptions> _clientConfigOptions;
    AdEngineEndpoint _endpoint;
    std::shared_ptr<Managed::ReportService> _reportService;
    std::shared_ptr<Managed::IncentivizedCreditQueue> _incentivizedCreditQueue;
};

} // namespace Corvane::Ads::Managed
