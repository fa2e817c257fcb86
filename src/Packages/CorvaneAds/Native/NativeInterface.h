#pragma once

#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Platform/Java/JavaValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Ads {

struct CorvanePrivacyPolicy;
struct ZuvaInitializedResult;
struct TargetingParameter;

using OptionalText = std::optional<std::string>;

/// The one way from the ads runtime to the native ads SDK. It owns the SDK's class and method names, builds each
/// argument list, reads the current activity where the SDK wants it, wraps returned objects in handles and turns
/// failures inside the SDK into warnings. Until a runner has called `Initialize`, or when the host has no SDK, every
/// guarded call is skipped and gives its default (nothing, false, 0, none).
class NativeInterface
{
public:
    static constexpr std::string_view NativeMessageReceiverObjectName = "CorvaneMobileAdsObject";
    static constexpr std::string_view NovumHelperClass = "com.corvane.sdk.mobileads.novum.NovumHelper";
    static constexpr std::string_view UserContextClass = "com.corvane.sdk.mobileads.config.UserContext";
    static constexpr std::string_view DravexContextClass = "com.corvane.sdk.mobileads.config.DravexContext";
    static constexpr std::string_view MediatorContextClass = "com.corvane.sdk.mobileads.config.MediatorContext";
    static constexpr std::string_view ZuvaContextClass = "com.corvane.sdk.mobileads.config.ZuvaContext";
    static constexpr std::string_view ClientConfigOptionsClass = "com.corvane.sdk.mobileads.config.ClientConfigOptions";

    // Life cycle and set-up.
    /// Takes a fresh reference to the SDK class; each runner construction calls it.
    static void Initialize();
    static bool IsInitialized();
    static bool CreatedMessageReceiver();
    static void MarkMessageReceiverCreated();
    static void StartAdsRunner(const NativeHandle& context, const OptionalText& appId, int clientId,
                               const NativeHandle& options, const OptionalText& appVersion,
                               const OptionalText& initConfig, bool isInitializationFlow,
                               bool forceAnynonymousAuthProvider);
    static void InitializeAuthManager(const NativeHandle& context, const OptionalText& appId,
                                      bool forceAnynonymousAuthProvider);
    static void UpdateAdConfiguration(const OptionalText& initConfig);
    static void SetEnvironment(const OptionalText& name);
    static void SetDefaultMediator(const OptionalText& name);
    /// Unguarded: a failure inside the SDK reaches the caller.
    static void SetExtendedCallbacksEnabled(bool enabled);
    static void StartStandInAdLoad();
    static void PauseAdsRunner();
    static void ResumeAdsRunner();
    static bool StartedAdsRunner();
    static bool PausedAdsRunner();
    static OptionalText Version();
    static void RetrieveAuthSession(bool forceAuthRefresh);
    static NativeHandle SetZuvaAppLoadId(std::int64_t appLoadId);
    static void SetMemoryThresholdEnabled(bool enabled);
    static void SetMemoryThreshold(std::int64_t threshold);
    static void SetLoggingEnabled(bool enabled);
    static void SetMemoryLoggingEnabled(bool enabled);
    static bool DidLastSessionCrash();
    static std::int64_t TimeSinceLastCrashMs();
    /// Unguarded.
    static void ForceCrash();
    static OptionalText GetAnonymousVyid();
    static OptionalText GetPlayerId();

    // Consent.
    static void ResetConsent();
    static void ApplyConsent();
    static void ApplyConsent(const OptionalText& consentStatusJson, bool isSubjectToGdpr);
    static void SetShouldCollectConsent(bool shouldCollectConsent);
    static void SetConsentManagementConfigAttributes(const OptionalText& cmpVendor, bool cmpEnable,
                                                     bool cmpShouldReprompt);
    static bool HasCalledSetUserConsentFalse();
    /// Sends nothing for an empty dictionary.
    static void ReportEvent(const std::string& eventName, std::int64_t timestampMs, const Core::VariantMap& attributes,
                            bool shouldFlush);

    // Ad objects: a null slot gives `Zero` without a call.
    static NativeHandle CreateBannerAd(const OptionalText& slotName, int x, int y, int adWidth, int adHeight);
    static NativeHandle CreateBannerAd(const OptionalText& slotName, int maxAdWidth, int maxAdHeight);
    static NativeHandle CreateInterstitialAd(const OptionalText& slotName);
    static NativeHandle CreatePrestitialAd(const OptionalText& slotName);
    static NativeHandle CreateRewardedAd(const OptionalText& slotName);
    static NativeHandle CreateDAP(const OptionalText& slotName, const OptionalText& surfaceName, int maxAdWidth,
                                  int maxAdHeight);
    static NativeHandle CreateCustomContentLoader();

    // Calls on an existing ad: skipped for a handle without object.
    static void SetBannerAdPosition(const NativeHandle& handle, int x, int y, int bannerWidth, int bannerHeight);
    static void ShowBannerAd(const NativeHandle& handle);
    static void HideBannerAd(const NativeHandle& handle);
    static void DestroyBannerAd(const NativeHandle& handle);
    static void ShowDAPIcon(const NativeHandle& handle, int x, int y, int width, int height);
    static void PrecacheDAP(const NativeHandle& handle);
    static void HideDAPIcon(const NativeHandle& handle);
    static void DestroyDAP(const NativeHandle& handle);
    static void PrecacheInterstitialAd(const NativeHandle& handle);
    static void DestroyInterstitialAd(const NativeHandle& handle);
    static void ShowInterstitialAd(const NativeHandle& handle, const OptionalText& surfaceName = std::nullopt);
    static bool InterstitialAdIsAvailable(const NativeHandle& handle);
    static OptionalText InterstitialAdOfferImageUrl(const NativeHandle& handle);
    static OptionalText RewardedAdOfferImageUrl(const NativeHandle& handle);
    /// The SDK's JSON text of the branded HUD icon; none without an answer.
    static OptionalText InterstitialAdBrandedHudIconJson(const NativeHandle& handle);
    static OptionalText RewardedAdBrandedHudIconJson(const NativeHandle& handle);
    static OptionalText InterstitialAdCreativeType(const NativeHandle& handle);
    static void PrecachePrestitialAd(const NativeHandle& handle);
    static void DestroyPrestitialAd(const NativeHandle& handle);
    static void ShowPrestitialAdIfAvailable(const NativeHandle& handle);
    static bool PrestitialAdIsAvailable(const NativeHandle& handle);
    static void PrecacheRewardedAd(const NativeHandle& handle);
    static void DestroyRewardedAd(const NativeHandle& handle);
    /// The one call that passes the activity second.
    static void ShowRewardedAd(const NativeHandle& handle, const OptionalText& surfaceName = std::nullopt);
    static bool RewardedAdIsAvailable(const NativeHandle& handle);
    static void DidPrompt(const NativeHandle& handle, const OptionalText& surfaceName);
    static void DidPromptAccept(const NativeHandle& handle, const OptionalText& surfaceName);
    static void DidSurface(const NativeHandle& handle, const OptionalText& surfaceName);
    static void DidSurfaceClick(const NativeHandle& handle, const OptionalText& surfaceName);
    static void DidNotOfferRewardedAd(const NativeHandle& handle);
    static void LoadCustomContent(const NativeHandle& handle, const OptionalText& adSlotName);
    static void DestroyCustomContentLoader(const NativeHandle& handle);

    // Custom content items, addressed by line item id alone.
    static void DestroyCustomContent(const NativeHandle& handle, const OptionalText& lineItemId);
    static void TrackDisplayedCustomContent(const NativeHandle& handle, const OptionalText& lineItemId);
    static void TrackFailedToDisplayCustomContent(const NativeHandle& handle, const OptionalText& lineItemId,
                                                  const OptionalText& errorMessage);
    static void HandleAndTrackClickedCustomContent(const NativeHandle& handle, const OptionalText& lineItemId,
                                                   const OptionalText& url);
    static void TrackClickedCustomContent(const NativeHandle& handle, const OptionalText& lineItemId,
                                          const OptionalText& url);

    // Credits.
    static void ValidateCredit(const OptionalText& impressionId);
    static void NotifyCreditGranted(const OptionalText& impressionId);

    // Queries without an ad. The impression-details and ad-size answers are the SDK's JSON texts.
    static OptionalText GetLastBannerImpressionDetailsJson();
    static OptionalText GetLastFullScreenImpressionDetailsJson();
    static int GetNativeScreenHeight();
    static int GetNativeScreenWidth();
    static std::optional<CorvanePrivacyPolicy> GetPrivacyPolicy();
    static std::optional<ZuvaInitializedResult> GetAdsNetworkInfo();
    static bool ShowMediationDebugger();
    static bool IsAdaptiveBannersEnabled();
    static OptionalText ConvertAdWidthAndHeightInDpToPixelsJson(int widthInDp, int heightInDp);
    /// 160 where the platform has no display metrics class.
    static int GetDefaultScreenDensity();

    // Configuration objects; their setters are unguarded and skipped without object.
    static NativeHandle CreateUserContext();
    static NativeHandle CreateDravexContext();
    static NativeHandle CreateClientConfigOptions();
    static NativeHandle CreateMediatorContext(const std::string& mediator, const Core::VariantMap& contextDictionary);
    static NativeHandle CreateZuvaContext(const NativeHandle& userContext);
    static NativeHandle CreateZuvaContext(const NativeHandle& userContext, const NativeHandle& dravexContext);
    static NativeHandle CreateZuvaContext(const NativeHandle& userContext, const NativeHandle& dravexContext,
                                          const NativeHandle& mediatorContext);

    static void SetDevelopmentModeEnabled(const NativeHandle& handle, bool value);
    static void SetStandInAdLoadEnabled(const NativeHandle& handle, bool value);
    static void SetContinueLoadingEnabled(const NativeHandle& handle, bool value);
    static void SetNetworksTestModeEnabled(const NativeHandle& handle, bool value);
    /// The SDK has no counterpart: does nothing.
    static void SetAutomatedInAppPurchaseTrackingEnabled(const NativeHandle& handle, bool value);
    static void SetAppNetworkUserId(const NativeHandle& handle, const OptionalText& value);
    static void SetPlayerId(const NativeHandle& handle, const OptionalText& value);
    static void SetVLiveId(const NativeHandle& handle, const OptionalText& value);
    static void SetVLiveToken(const NativeHandle& handle, const OptionalText& value);
    static void SetFacebookId(const NativeHandle& handle, const OptionalText& value);
    static void SetFacebookToken(const NativeHandle& handle, const OptionalText& value);
    static void SetRukId(const NativeHandle& handle, const OptionalText& value);
    static void SetRukToken(const NativeHandle& handle, const OptionalText& value);
    static void SetUserAuthInfo(const NativeHandle& handle, const OptionalText& snId, const OptionalText& snVyid,
                                const OptionalText& snAuthToken);
    /// A static SDK call, skipped without object or SDK class.
    static void AddCustomTargetingParameter(const NativeHandle& handle, const TargetingParameter& parameter);
    static void RemoveCustomTargetingParameter(const NativeHandle& handle, const std::string& key);
    static void RemoveAllCustomTargetingParameters(const NativeHandle& handle);
    static void AddAttributeDravexContext(const NativeHandle& handle, const std::string& key, const std::string& value);
    static void RemoveAttributeDravexContext(const NativeHandle& handle, const std::string& key);
    static bool KeyExistsDravexContext(const NativeHandle& handle, const std::string& key);
    static void ShouldCallSetUserConsentFalse(const NativeHandle& handle, bool value);
    static void DestroyUserContext(const NativeHandle&) {}
    static void DestroyDravexContext(const NativeHandle&) {}

private:
    /// The static SDK method, or the null value when there is no SDK class or the SDK throws (then warned).
    static Platform::JavaValue CallStatic(std::string_view method, const Platform::JavaArguments& arguments = {});
    static bool CallStaticBool(std::string_view method, const Platform::JavaArguments& arguments = {});
    static std::int64_t CallStaticLong(std::string_view method, const Platform::JavaArguments& arguments = {});
    static OptionalText CallStaticString(std::string_view method, const Platform::JavaArguments& arguments = {});
    static NativeHandle CallStaticHandle(std::string_view method, const Platform::JavaArguments& arguments = {});
    /// The activity of this moment, read afresh for every call.
    static Platform::JavaValue Activity();
    static NativeHandle Construct(std::string_view className, const Platform::JavaArguments& arguments = {});
    static void CallOn(const NativeHandle& handle, std::string_view method, const Platform::JavaArguments& arguments);
};

} // namespace Corvane::Ads
