/*
 * Builds the ad controllers and owns the two services they share, one for reporting and one for
 * queued reward credits. The constructor creates both services, `Start` and `Destroy` run their
 * life cycle, and the create methods give each controller a fresh parameter object. `Fill` sets
 * what all kinds of ad have in common; the create method then adds the slot type and the settings
 * of its own kind.
 */
#include "Packages/CorvaneAds/Managed/Slots/AdFactory.h"

#include "Packages/CorvaneAds/Managed/IIncentivizedCreditQueue.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Managed/IncentivizedCreditQueue.h"
#include "Packages/CorvaneAds/Managed/LocalStorageService.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Managed/Slots/BannerController.h"
#include "Packages/CorvaneAds/Managed/Slots/PrestitialController.h"
#include "Packages/CorvaneAds/Managed/Slots/RewardedController.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Runtime/Enum.h"

namespace Corvane::Ads::Managed {

AdFactory::AdFactory(std::shared_ptr<const InitializationConfiguration> configuration,
                     ZuvaConstants::MediatorType mediatorType,
                     std::shared_ptr<const AdClientConfigOptions> clientConfigOptions, AdEngineEndpoint endpoint,
                     const std::filesystem::path& dataFolder) :
    _configuration(std::move(configuration)), _mediatorType(mediatorType),
    _clientConfigOptions(std::move(clientConfigOptions)), _endpoint(std::move(endpoint))
{
    // The body uses the members because the constructor's arguments were already moved from. The
    // report service has to exist first, since the credit queue is built with it.
    _reportService = std::make_shared<Managed::ReportService>(
        _configuration, std::make_shared<LocalStorageService>(dataFolder), _endpoint);
    _incentivizedCreditQueue =
        std::make_shared<Managed::IncentivizedCreditQueue>(_configuration, _reportService, _endpoint);
}

// Hands out the same instance that the fullscreen controllers receive, with shared ownership.
std::shared_ptr<IIncentivizedCreditQueue> AdFactory::IncentivizedCreditQueue() const
{
    return _incentivizedCreditQueue;
}

std::shared_ptr<IReportService> AdFactory::ReportService() const
{
    return _reportService;
}

// The session start is reported last, when both services are already running.
void AdFactory::Start()
{
    _reportService->Start();
    _incentivizedCreditQueue->Start();
    _reportService->ReportMobileSessionStart();
}

void AdFactory::Destroy()
{
    _reportService->Destroy();
    _incentivizedCreditQueue->Destroy();
}

// Serves both the fullscreen and the banner parameters. An absent slot name becomes an empty
// string, and the slot type is left for the caller to set.
template <class Parameters> void AdFactory::Fill(Parameters& parameters, const OptionalText& slotName) const
{
    parameters.MediatorType = _mediatorType;
    // With no configuration, `Configurations` stays an empty optional.
    if (_configuration)
        parameters.Configurations = _configuration->Configurations();
    parameters.SlotName = slotName.value_or("");
    parameters.ReportService = _reportService;
    parameters.ClientConfigOptions = _clientConfigOptions;
    parameters.Endpoint = _endpoint;
}

namespace {

// Creates the concrete controller; the create methods return it as its public ad type.
template <class Controller> std::shared_ptr<Controller> Fullscreen(std::shared_ptr<FullscreenAdControllerParameters> p)
{
    return Runtime::New<Controller>(std::move(p));
}

} // namespace

std::shared_ptr<InterstitialAd> AdFactory::CreateInterstitialAd(const OptionalText& slotName)
{
    auto parameters = std::make_shared<FullscreenAdControllerParameters>();
    Fill(*parameters, slotName);
    // Fullscreen ads get the credit queue in addition to the common fields; the banner methods
    // below don't set one.
    parameters->IncentivizedCreditQueue = _incentivizedCreditQueue;
    parameters->SlotType = AdSlotType::Interstitial;
    return Fullscreen<InterstitialController>(std::move(parameters));
}

std::shared_ptr<PrestitialAd> AdFactory::CreatePrestitialAd(const OptionalText& slotName)
{
    auto parameters = std::make_shared<FullscreenAdControllerParameters>();
    Fill(*parameters, slotName);
    parameters->IncentivizedCreditQueue = _incentivizedCreditQueue;
    parameters->SlotType = AdSlotType::Prestitial;
    return Fullscreen<PrestitialController>(std::move(parameters));
}

std::shared_ptr<RewardedAd> AdFactory::CreateRewardedAd(const OptionalText& slotName)
{
    auto parameters = std::make_shared<FullscreenAdControllerParameters>();
    Fill(*parameters, slotName);
    parameters->IncentivizedCreditQueue = _incentivizedCreditQueue;
    parameters->SlotType = AdSlotType::Rewarded;
    return Fullscreen<RewardedController>(std::move(parameters));
}

// Places the banner by a named position. The size may be absent and is passed on that way, and `X`
// and `Y` keep their defaults.
std::shared_ptr<BannerAd> AdFactory::CreateBannerAd(const OptionalText& slotName, std::optional<AdSize> adSize,
                                                    BannerPosition bannerPosition, bool useSafeAreaOnly)
{
    AdLogger::Trace("AdFactory", "CreateBannerAd",
                    {adSize ? adSize->ToString() : "null", std::string(BannerPositionName(bannerPosition)),
                     useSafeAreaOnly ? "true" : "false"});
    auto parameters = std::make_shared<BannerAdControllerParameters>();
    Fill(*parameters, slotName);
    parameters->AdSize = adSize;
    parameters->SlotType = AdSlotType::Banner;
    parameters->BannerPosition = bannerPosition;
    parameters->UseSafeAreaOnly = useSafeAreaOnly;
    return Runtime::New<BannerController>(std::move(parameters));
}

// Places the banner by coordinates, so the size is required here.
std::shared_ptr<BannerAd> AdFactory::CreateBannerAd(const OptionalText& slotName, AdSize adSize, int x, int y)
{
    AdLogger::Trace("AdFactory", "CreateBannerAd", {adSize.ToString(), std::to_string(x), std::to_string(y)});
    auto parameters = std::make_shared<BannerAdControllerParameters>();
    Fill(*parameters, slotName);
    parameters->AdSize = adSize;
    parameters->X = x;
    parameters->Y = y;
    parameters->SlotType = AdSlotType::Banner;
    // Marks that no named position applies and that `X` and `Y` carry the placement. This overload
    // has no safe-area argument and sets that option to false.
    parameters->BannerPosition = BannerPosition::Unset;
    parameters->UseSafeAreaOnly = false;
    return Runtime::New<BannerController>(std::move(parameters));
}

} // namespace Corvane::Ads::Managed
