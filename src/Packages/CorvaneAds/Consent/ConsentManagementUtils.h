#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementConfiguration.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Requests/BaseAdEngineRequest.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Ads {

/// Drives one consent run for the current player: asks the ad decision engine for its init configuration, then
/// initialises the consent platform and clears or restores the player's session, or ends with the ads SDK's own
/// consent handling. Every run calls its completion exactly once; runs never overlap.
class ConsentManagementUtils
{
public:
    /// Attempts of the init-config request.
    static constexpr int ConfigAttempts = 5;

    /// Where the init-config request goes; set by the ads manager before the first run.
    static void SetEndpoint(AdEngineEndpoint endpoint);
    static const AdEngineEndpoint& Endpoint();
    static bool IsExecuting();

    /// Starts a run once any active one has completed; the run reads the parameters when it starts.
    static void InitiateConsentManagement(const ConsentManagementParameters& parameters,
                                          std::function<void()> onComplete);
    static void ProcessConsentManagementConfiguration(std::optional<ConsentManagementConfiguration> configuration,
                                                      std::function<void()> onComplete, const std::string& playerId);
    static void OnCompleteUsingDefaults(const std::function<void()>& onComplete);

private:
    static void ExecuteConsentManagement(std::function<void()> onComplete);
    static void Initialize(const ConsentManagementConfiguration& configuration, const std::string& playerId,
                           std::function<void()> onComplete);
    static void Restore(const std::string& playerId, const ConsentManagementConfiguration& configuration,
                        std::function<void()> onComplete);
};

} // namespace Corvane::Ads
