#pragma once

#include "Packages/CorvaneAds/Runner/AdsRunnerBase.h"

namespace Corvane::Ads {

/// The default runner: starts the SDK at once, and runs consent management once the SDK reports its mediator
/// initialised and the auth session has been fetched; then the held notice reaches the game.
class AdsRunner : public AdsRunnerBase
{
public:
    static constexpr std::string_view NOT_AVAILABLE = "N/A";
    static constexpr std::string_view NATIVE = "native";

    AdsRunner();

    bool Started() override;
    bool Paused() override;
    void Start(std::shared_ptr<ZuvaContext> zuvaContext, const OptionalText& appId, int clientId,
               std::shared_ptr<AdClientConfigOptions> options, const OptionalText& appVersion) override;
    void OnMediatorSdkInitializationFinished() override;

    /// Stores the token for consent management and starts a run that completes for `userContext`.
    static void InitiateConsentManagementAction(const std::string& authToken, std::shared_ptr<UserContext> userContext);

    /// The context that the last start handed to the SDK.
    const std::shared_ptr<ZuvaContext>& Context() const { return _zuvaContext; }

protected:
    /// The first steps of every native start: the default mediator, the native twins of context and options, and
    /// the engine's version among the targeting parameters.
    void PrepareStart(std::shared_ptr<ZuvaContext> zuvaContext, const std::shared_ptr<AdClientConfigOptions>& options);
    static void WarningMessageAction(const std::string& text);

    std::shared_ptr<ZuvaContext> _zuvaContext;

private:
    bool _started = false;
};

} // namespace Corvane::Ads
