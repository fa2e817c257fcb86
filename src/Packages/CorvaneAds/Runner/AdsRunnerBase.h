#pragma once

#include "Packages/CorvaneAds/Consent/IConsentChannel.h"
#include "Packages/CorvaneAds/Context/SdkReports.h"
#include "Packages/CorvaneAds/Context/ZuvaContext.h"
#include "Packages/CorvaneAds/Engine/IAdFactory.h"
#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerShared.h"
#include "Runtime/IDisposable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads {

class AdImpressionData;

/// The base of the runners that start the native ads SDK: it handles the runner-level callbacks, holds the
/// "mediator SDK initialised" notice until consent management has finished, keeps the pending consent call and the
/// latest revenue details, and forwards the plain operations to the bridge. What outlives one runner is in
/// `AdsRunnerShared`.
class AdsRunnerBase : public IDisposable
{
public:
    static constexpr std::string_view LOG_TAG = "AdsRunnerBase";
    static constexpr std::string_view NovumSDKVersionKey = "client.novumVersion";

    enum class NativeMessageType {
        SessionStartSuccess = 0,
        SessionStartFailure = 1,
        MediatorSdkInitializationFinished = 2,
        RequestIDFATrackingAuthorizationCompletion = 3,
        DidTrackImpression = 4,
        DidTrackImpressionData = 5,
        AuthSessionFetchSuccess = 6,
        AuthSessionFetchFailure = 7,
        AuthSessionRefreshed = 8,
        MakeTrackCall = 9,
        InvalidToken = 10,
    };

    struct EventNames
    {
        static constexpr std::string_view INITIAZED_CONFIG = "initializedConfig";
    };
    struct EventKeys
    {
        static constexpr std::string_view SDK_MEDIATOR = "sdk.mediator";
        static constexpr std::string_view SDK_VERSION = "sdk.version";
        static constexpr std::string_view IMPLEMENTATION = "implementation";
        static constexpr std::string_view CONFIGURATION = "configuration";
        static constexpr std::string_view MEDIATOR_CONFIG = "mediatorConfig";
    };

    using TextHandler = std::function<void(const std::string&)>;

    /// Only the managed engine's runner makes its ads through a factory; the native runners have none.
    virtual std::shared_ptr<IAdFactory> AdFactory() { return nullptr; }
    virtual void SetAdFactory(std::shared_ptr<IAdFactory>) {}
    virtual bool Started() = 0;
    virtual bool Paused() = 0;
    virtual void Start(std::shared_ptr<ZuvaContext> zuvaContext, const OptionalText& appId, int clientId,
                       std::shared_ptr<AdClientConfigOptions> options, const OptionalText& appVersion) = 0;
    virtual void StartStandInAdLoad();
    virtual void Pause();
    virtual void Resume();
    virtual void SetEnvironment(ZuvaConstants::QELEnvironment environment);
    virtual void SetDefaultMediator(ZuvaConstants::Mediator defaultMediator);
    virtual OptionalText Version();
    virtual OptionalText GetLastBannerImpressionDetailsJson();
    virtual OptionalText GetLastFullScreenImpressionDetailsJson();
    virtual std::optional<CorvanePrivacyPolicy> GetPrivacyPolicy();
    virtual std::optional<ZuvaInitializedResult> GetInitializedInfo();
    virtual bool ShowMediationDebugger();
    virtual CorvaneTapjoyConsent GetTapjoyConsent();
    void Dispose() override {}
    virtual void OnMediatorSdkInitializationFinished() = 0;
    /// Keeps the handlers for every later fetch callback, then asks the SDK.
    virtual void RetrieveAuthSession(TextHandler success, TextHandler failure, bool forceRefresh);

    int GetNativeScreenHeight();
    int GetNativeScreenWidth();

    /// One runner-level callback of the SDK.
    void RaiseEventForNativeMessage(const OptionalText& message, NativeMessageType type);

    /// Asks the mediator to call "set user consent false" unless the consent storage says it already has.
    static void UpdateShouldCallSetUserConsentFalse(const ZuvaContext& zuvaContext);
    static void UpdateConsentManagementStorage();
    /// Call the SDK now when it has started, else keep the call as the one pending consent action.
    static void ResetConsent();
    static void ApplyConsent();
    static void ApplyConsent(const OptionalText& consentStatusJson, bool isSubjectToGdpr);
    static void PersistRevenueDetailsInPlayerPref(const AdImpressionData* impression);

    /// The SDK's memory threshold: kept for every runner, and handed to the SDK while the native engine runs it.
    static bool MemoryThresholdEnabled();
    static void SetMemoryThresholdEnabled(bool enabled);
    static std::int64_t MemoryThreshold();
    static void SetMemoryThreshold(std::int64_t threshold);
    /// Tells the native SDK the load id of this app start; the managed engine keeps its own.
    static void SetZuvaAppLoadId(std::int64_t appLoadId);

protected:
    AdsRunnerBase();

    /// Tells the game that the start did not get through, unless the notice has already been forwarded; a notice
    /// that is held stays held, so that a later success still initialises.
    static void ReportStartFailure(const std::string& message);

private:
    void OnSessionOrInitialization(const OptionalText& message, NativeMessageType type);

    TextHandler _onAuthSessionFetchSuccess;
    TextHandler _onAuthSessionFetchFailed;
};

} // namespace Corvane::Ads
