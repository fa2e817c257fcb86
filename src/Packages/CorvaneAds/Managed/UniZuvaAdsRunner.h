#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementConfiguration.h"
#include "Packages/CorvaneAds/Managed/Slots/AdFactory.h"
#include "Packages/CorvaneAds/Managed/Slots/IMediator.h"
#include "Packages/CorvaneAds/Managed/Slots/IMediatorFactory.h"
#include "Packages/CorvaneAds/Managed/Slots/MediatorFactory.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerBase.h"
#include "Runtime/Subscriptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads::Managed {

class AdSlotControllerBase;

/// The runner of the managed ad engine: instead of the native ads SDK it runs this engine's own mediator, ad
/// factory, report service, credit queue and experiments. Nothing in the game builds it; a started runner reports
/// its initialisation and hands consent to its mediator. Its configuration and mediator are class-wide, so a second
/// runner replaces both for the first.
class UniZuvaAdsRunner final : public AdsRunnerBase
{
public:
    static constexpr std::string_view PUBLISHER_REVENUE = "publisher_revenue";
    static constexpr std::string_view LOG_TAG = "UniZuvaAdsRunner";

    /// Makes the engine's ad factory for a start: the configuration, the mediator type and the client options.
    using AdFactoryMaker =
        std::function<std::shared_ptr<IAdFactory>(std::shared_ptr<const InitializationConfiguration>,
                                                  ZuvaConstants::MediatorType, std::shared_ptr<AdClientConfigOptions>)>;

    explicit UniZuvaAdsRunner(std::shared_ptr<const InitializationConfiguration> configuration);
    UniZuvaAdsRunner(std::shared_ptr<const InitializationConfiguration> configuration,
                     ConsentManagementConfiguration cmpConfigurations);
    ~UniZuvaAdsRunner() override;

    static std::shared_ptr<const InitializationConfiguration>& InitializationConfiguration();
    static std::shared_ptr<IMediator>& AdMediator();
    /// How every runner makes its ad factory: by default the engine's, over the ad engine's endpoint of the ads
    /// runtime and the application's data folder.
    static AdFactoryMaker& FactoryMaker();

    std::shared_ptr<IAdFactory> AdFactory() override { return _adFactory; }
    void SetAdFactory(std::shared_ptr<IAdFactory> factory) override { _adFactory = std::move(factory); }
    bool Started() override { return _started; }
    void SetStarted(bool started) { _started = started; }
    bool Paused() override { return _paused; }
    void Start(std::shared_ptr<ZuvaContext> zuvaContext, const OptionalText& appId, int clientId,
               std::shared_ptr<AdClientConfigOptions> options, const OptionalText& appVersion) override;
    void StartStandInAdLoad() override {}
    void Pause() override {}
    void Resume() override {}
    void SetEnvironment(ZuvaConstants::QELEnvironment) override {}
    void SetDefaultMediator(ZuvaConstants::Mediator defaultMediator) override;
    OptionalText Version() override { return std::nullopt; }
    OptionalText GetLastBannerImpressionDetailsJson() override { return std::nullopt; }
    OptionalText GetLastFullScreenImpressionDetailsJson() override;
    std::optional<CorvanePrivacyPolicy> GetPrivacyPolicy() override { return _privacyPolicy; }
    std::optional<ZuvaInitializedResult> GetInitializedInfo() override;
    CorvaneTapjoyConsent GetTapjoyConsent() override;
    void Dispose() override;
    void OnMediatorSdkInitializationFinished() override {}

    const std::shared_ptr<IMediatorFactory>& MediatorFactory() const { return _mediatorFactory; }
    void SetMediatorFactory(std::shared_ptr<IMediatorFactory> factory) { _mediatorFactory = std::move(factory); }

    /// A slot controller's impression: its revenue goes to the runner's listeners.
    void OnDidTrackImpressionData(const AdSlotControllerBase* sender, const AdImpressionData* data);

private:
    void StartEngine(const std::shared_ptr<ZuvaContext>& zuvaContext, std::shared_ptr<AdClientConfigOptions> options);
    void OnMediatorInitializationFinished(ZuvaConstants::SDK sdk, const std::string& log, bool initialized);
    void ReportInitializationDetails();

    ConsentManagementConfiguration _cmpConfigurations;
    bool _started = false;
    bool _paused = false;
    std::shared_ptr<IAdFactory> _adFactory;
    std::shared_ptr<IMediatorFactory> _mediatorFactory;
    CorvanePrivacyPolicy _privacyPolicy{false, false, true};
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    /// The slots' impression data, passed on while the runner lives.
    Runtime::Subscriptions _impressionData;
};

} // namespace Corvane::Ads::Managed
