#pragma once

#include "Packages/CorvaneAds/Requests/IGetConfigRequest.h"
#include "Packages/CorvaneAds/Runner/AdsRunner.h"

namespace Corvane::Ads {

/// The initialisation flow: fetches the auth session and the ad decision engine's init configuration and runs
/// consent management first, and only then starts the SDK with that configuration. Only the ads debug tools choose
/// it; the ads manager otherwise runs the default runner.
class InitializationAdsRunner final : public AdsRunner
{
public:
    /// Attempts of each init-config request, and the limit of retries after an auth error.
    static constexpr int MAX_GETCONFIG_RETRIES = 2;

    struct ConfigKeys
    {
        static constexpr std::string_view TYPE = "type";
        static constexpr std::string_view NAME = "name";
        static constexpr std::string_view ZUVA_MEDIATOR = "zuva_mediator";
        static constexpr std::string_view MEDIATOR = "mediator";
        static constexpr std::string_view CONTEXT = "context";
        static constexpr std::string_view SDK_KEY = "sdk_key";
    };

    explicit InitializationAdsRunner(bool forceAnynonymousAuthProvider);

    void Start(std::shared_ptr<ZuvaContext> zuvaContext, const OptionalText& appId, int clientId,
               std::shared_ptr<AdClientConfigOptions> options, const OptionalText& appVersion) override;
    void OnMediatorSdkInitializationFinished() override;

    bool NativeLayerDisabled() const { return _nativeLayerDisabled; }
    /// The request every later configuration fetch sends in place of a new one.
    void SetGetConfigRequest(std::shared_ptr<IGetConfigRequest> request) { _getConfigRequest = std::move(request); }

private:
    using Completion = std::function<void(const OptionalText& initConfig, const std::shared_ptr<UserContext>&)>;

    void InitiateConsentManagement(bool forceRefresh, std::shared_ptr<UserContext> userContext, int retryAttempts,
                                   Completion completion);
    void InitiateNativeZuvaManagerAction(const OptionalText& initConfig);
    void UpdateNativeAdConfiguration(const OptionalText& initConfig, const std::shared_ptr<UserContext>& userContext);
    static void ReportInitializedConfig(const std::optional<Core::VariantMap>& configuration);

    bool _forceAnynonymousAuthProvider;
    bool _nativeLayerDisabled = false;
    OptionalText _appId;
    OptionalText _appVersion;
    int _clientId = 0;
    std::shared_ptr<AdClientConfigOptions> _options;
    std::function<void()> _onReportInitializedConfigAction;
    std::shared_ptr<IGetConfigRequest> _getConfigRequest;
};

} // namespace Corvane::Ads
