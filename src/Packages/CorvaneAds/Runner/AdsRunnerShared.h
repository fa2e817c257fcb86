#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementStatus.h"
#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Runtime/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads {

class UserContext;

/// The held "mediator SDK initialised" notice: forwarded to the game only once consent management has finished.
struct MediatorSdkInitializedContext
{
    ZuvaConstants::SDK sdk = ZuvaConstants::SDK::unknown;
    std::optional<std::string> log;
    std::optional<bool> initialized;
    bool hasReceivedCallback = false;
    bool hasInvokedCallback = false;
};

/// The state that all runners share and that outlives any one of them: the held notice, the pending consent call and
/// what a player change triggers. One set per run of the app. The consent-management parameters, which hold the
/// current player id, are `ConsentManagementParameters::Shared()`.
struct AdsRunnerShared
{
    static AdsRunnerShared& Current();

    ZuvaConstants::MediatorType DefaultMediatorType = ZuvaConstants::MediatorType::applovin;
    Implementation RunnerImplementation = Implementation::Native;
    std::optional<std::string> NativeAuthToken;
    bool MemoryThresholdEnabled = false;
    std::int64_t MemoryThreshold = 0;
    /// What a player-id change of the native user context triggers; set by the runners at mediator initialisation.
    std::function<void(const std::shared_ptr<UserContext>&)> OnPlayerIdChangeAction;
    /// The one consent call asked for while the SDK was not started yet.
    std::function<void()> ApplyConsentAction;
    MediatorSdkInitializedContext MediatorNotice;

    /// Runner-wide notifications that the ads manager listens to.
    Event<ZuvaConstants::SDK, const std::string&> SessionStartSuccess;
    Event<ZuvaConstants::SDK, const std::string&> SessionStartFailure;
    Event<const std::string&> InvalidToken;
    Event<ZuvaConstants::SDK, const std::string&, bool> MediatorSdkInitializationFinished;
    Event<const std::string&> RequestIDFATrackingAuthorizationCompletion;
    Event<const std::string&, const std::string&> DidTrackImpression;
    Event<const std::optional<ConsentManagementStatus>&> ConsentChanged;
    Event<const AdImpressionData&> DidTrackImpressionData;
    Event<const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
          const std::string&, const std::string&, const std::string&>
        MakeTrackCall;

    /// What consent management runs each time it finishes: forwards the held notice the first time, then tells the
    /// user context (if any) that setting its player id completed, and raises consent changed.
    std::function<void()> ConsentManagementActionCompleteCallback(std::shared_ptr<UserContext> userContext);
    /// Runs the player-change action, if one is set.
    void OnPlayerIdChange(const std::shared_ptr<UserContext>& userContext) const;
};

} // namespace Corvane::Ads
