/*
 * Turns typed C++ calls into calls on one Java helper class, and the Java answers back into C++
 * values. Initialize looks that class up and keeps it in shared state; CallStatic reads it from
 * there, and its typed variants turn a missing or failed answer into false, 0, none or an empty
 * handle. Ads are created first, and the returned handle is then passed back as an argument of the
 * later calls. Configuration objects take another path: Construct and CallOn reach them through
 * the bridge or the object itself, without the helper class and without catching exceptions.
 */
#include "Packages/CorvaneAds/Native/NativeInterface.h"

#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Context/SdkReports.h"
#include "Packages/CorvaneAds/Context/UserContext.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaException.h"
#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads {

using Platform::JavaArguments;
using Platform::JavaValue;

namespace {

// Holds what the static methods share, since the class has no instance data. NovumHelper is
// borrowed from the bridge and not owned here, so it may be used only while the bridge keeps that
// object alive.
struct BridgeState
{
    /// The SDK class; none until a runner initialises the bridge or when the host has no SDK.
    const Platform::JavaObject* NovumHelper = nullptr;
    // Initialize leaves this flag alone, so it stays set when a later runner takes a new class
    // reference.
    bool CreatedMessageReceiver = false;
};

// Gives a reference and not a copy, so that what Initialize and MarkMessageReceiverCreated write
// is seen by later reads.
BridgeState& State()
{
    return RunScoped<BridgeState>();
}

// An absent text becomes the Java null value, so the arguments after it keep their positions. An
// empty text is present and goes out as an empty string, not as null.
JavaValue Text(const OptionalText& text)
{
    return text ? JavaValue(*text) : JavaValue();
}

// Unwraps a handle to its Java object; the hash is not sent. A handle read from a callback text
// therefore has nothing to pass on, which is why the ad calls test HasObject first.
JavaValue Object(const NativeHandle& handle)
{
    return JavaValue(handle.NativeObject());
}

// Looked up at each use and possibly empty, so callers test the result before they touch it.
std::shared_ptr<Platform::JavaBridge> Bridge()
{
    return Platform::Find<Platform::JavaBridge>();
}

} // namespace

void NativeInterface::Initialize()
{
    BridgeState& state = State();
    // Cleared before the lookup, so that a second Initialize that finds no class leaves the bridge
    // uninitialised instead of still pointing at the class from the first.
    state.NovumHelper = nullptr;
    const auto bridge = Bridge();
    if (!bridge || !bridge->HasClass(NovumHelperClass)) {
        Console::Warning("NativeInterface: the ads SDK class " + std::string(NovumHelperClass) + " is not available");
        return;
    }
    // Only the address is stored and the local bridge pointer ends with this method, so the
    // referenced object has to outlive the call.
    state.NovumHelper = &bridge->Class(NovumHelperClass);
}

// Tells whether the last Initialize found the class. It does not tell whether the runner was
// started; StartedAdsRunner asks the SDK for that.
bool NativeInterface::IsInitialized()
{
    return State().NovumHelper != nullptr;
}

bool NativeInterface::CreatedMessageReceiver()
{
    return State().CreatedMessageReceiver;
}

void NativeInterface::MarkMessageReceiverCreated()
{
    State().CreatedMessageReceiver = true;
}

// Without a bridge this gives the null value rather than failing, so argument lists that contain
// the activity keep their length.
JavaValue NativeInterface::Activity()
{
    const auto bridge = Bridge();
    return bridge ? JavaValue(bridge->CurrentActivity) : JavaValue();
}

// Common path of the guarded calls. A null result can mean that there is no helper class, that
// Java threw, or that the method itself answered null; the caller cannot tell these apart, and
// only the exception leaves a warning.
JavaValue NativeInterface::CallStatic(std::string_view method, const JavaArguments& arguments)
{
    const Platform::JavaObject* helper = State().NovumHelper;
    if (!helper)
        return {};
    // Only JavaException is turned into a warning; any other C++ exception passes through to the
    // caller.
    try {
        return helper->Call(method, arguments);
    } catch (const Platform::JavaException& exception) {
        Console::Warning(std::string("NativeInterface Error occurred in CallStatic: ") + exception.what());
        return {};
    }
}

// The conversion needs its own try block: CallStatic guards the call alone, and AsBool runs after
// it has returned. Testing for null first makes a missing answer plain false without a second
// warning.
bool NativeInterface::CallStaticBool(std::string_view method, const JavaArguments& arguments)
{
    const JavaValue value = CallStatic(method, arguments);
    try {
        return !value.IsNull() && value.AsBool();
    } catch (const Platform::JavaException& exception) {
        Console::Warning(std::string("NativeInterface Error occurred in CallStatic: ") + exception.what());
        return false;
    }
}

// A null answer and a failed conversion both give 0, which a caller cannot distinguish from a real
// 0.
std::int64_t NativeInterface::CallStaticLong(std::string_view method, const JavaArguments& arguments)
{
    const JavaValue value = CallStatic(method, arguments);
    try {
        return value.IsNull() ? 0 : value.AsInt();
    } catch (const Platform::JavaException& exception) {
        Console::Warning(std::string("NativeInterface Error occurred in CallStatic: ") + exception.what());
        return 0;
    }
}

// Keeps null and empty apart: a null answer gives none, while an empty Java string gives a text
// that is present and has no characters.
OptionalText NativeInterface::CallStaticString(std::string_view method, const JavaArguments& arguments)
{
    const JavaValue value = CallStatic(method, arguments);
    try {
        return value.IsNull() ? OptionalText() : OptionalText(value.AsString());
    } catch (const Platform::JavaException& exception) {
        Console::Warning(std::string("NativeInterface Error occurred in CallStatic: ") + exception.what());
        return std::nullopt;
    }
}

NativeHandle NativeInterface::CallStaticHandle(std::string_view method, const JavaArguments& arguments)
{
    const JavaValue value = CallStatic(method, arguments);
    try {
        // Wrapping the object calls its hashCode, which is a further Java call. It stands inside
        // the try block so that a JavaException there also ends in an empty handle.
        return value.IsNull() ? NativeHandle() : NativeHandle(value.AsObject());
    } catch (const Platform::JavaException& exception) {
        Console::Warning(std::string("NativeInterface Error occurred in CallStatic: ") + exception.what());
        return NativeHandle();
    }
}

// Creates an object by class name through the bridge and does not look at NovumHelper, so
// configuration objects can be built before Initialize has run. Without a bridge the handle is
// empty. Nothing is caught: an exception from the constructor, or from reading the new object's
// hash code, reaches the caller.
NativeHandle NativeInterface::Construct(std::string_view className, const JavaArguments& arguments)
{
    const auto bridge = Bridge();
    if (!bridge)
        return NativeHandle();
    return NativeHandle(bridge->NewObject(className, arguments));
}

// Calls an instance method on the object itself and drops the result, so a method whose answer
// matters cannot use it; KeyExistsDravexContext makes its own call for that reason.
void NativeInterface::CallOn(const NativeHandle& handle, std::string_view method, const JavaArguments& arguments)
{
    if (handle.HasObject())
        handle.NativeObject()->Call(method, arguments);
}

// Life cycle and set-up.

void NativeInterface::StartAdsRunner(const NativeHandle& context, const OptionalText& appId, int clientId,
                                     const NativeHandle& options, const OptionalText& appVersion,
                                     const OptionalText& initConfig, bool isInitializationFlow,
                                     bool forceAnynonymousAuthProvider)
{
    const JavaValue activity = Activity();
    // Without an app id nothing is started and no warning is given. InitializeAuthManager differs:
    // it sends an absent id as null.
    if (!appId)
        return;
    // Java receives ten arguments by position, so the order here must match the SDK method. The
    // sixth, NovumVersion, comes from the shared ClientParameters and not from the caller.
    CallStatic("start", {activity, Object(context), *appId, clientId, Object(options),
                         Text(ClientParameters::Instance().NovumVersion), Text(appVersion), Text(initConfig),
                         isInitializationFlow, forceAnynonymousAuthProvider});
}

void NativeInterface::InitializeAuthManager(const NativeHandle& context, const OptionalText& appId,
                                            bool forceAnynonymousAuthProvider)
{
    CallStatic("initializeAuthManager", {Activity(), Object(context), Text(appId), forceAnynonymousAuthProvider});
}

// An absent configuration means no call at all, while an empty text is still sent. SetEnvironment
// and SetDefaultMediator follow the same rule.
void NativeInterface::UpdateAdConfiguration(const OptionalText& initConfig)
{
    if (initConfig)
        CallStatic("updateAdConfiguration", {*initConfig});
}

void NativeInterface::SetEnvironment(const OptionalText& name)
{
    if (name)
        CallStatic("setEnvironment", {*name});
}

void NativeInterface::SetDefaultMediator(const OptionalText& name)
{
    if (name)
        CallStatic("setDefaultMediator", {*name});
}

void NativeInterface::SetExtendedCallbacksEnabled(bool enabled)
{
    // Goes to the helper directly instead of through CallStatic, which would catch the exception.
    // The test for the class remains, so before Initialize the request is silently dropped.
    if (const Platform::JavaObject* helper = State().NovumHelper)
        helper->Call("setExtendedCallbacksEnabled", {enabled});
}

void NativeInterface::StartStandInAdLoad()
{
    CallStatic("startStandInAdLoad", {Activity()});
}

void NativeInterface::PauseAdsRunner()
{
    CallStatic("pause", {Activity()});
}

void NativeInterface::ResumeAdsRunner()
{
    CallStatic("resume", {Activity()});
}

// No started or paused flag is kept on this side; this query and PausedAdsRunner ask the SDK each
// time. False can therefore also mean that there was no answer.
bool NativeInterface::StartedAdsRunner()
{
    return CallStaticBool("isStarted");
}

bool NativeInterface::PausedAdsRunner()
{
    return CallStaticBool("isPaused");
}

OptionalText NativeInterface::Version()
{
    return CallStaticString("version");
}

void NativeInterface::RetrieveAuthSession(bool forceAuthRefresh)
{
    CallStatic("retrieveAuthSession", {forceAuthRefresh});
}

// A setter with an answer: the SDK returns an object, which comes back wrapped with its hash code.
// A null answer gives an empty handle.
NativeHandle NativeInterface::SetZuvaAppLoadId(std::int64_t appLoadId)
{
    return CallStaticHandle("setZuvaAppLoadId", {appLoadId});
}

void NativeInterface::SetMemoryThresholdEnabled(bool enabled)
{
    CallStatic("enableMemoryThreshold", {enabled});
}

// Sends only the number. The switch is a separate call, SetMemoryThresholdEnabled, and neither one
// triggers the other here.
void NativeInterface::SetMemoryThreshold(std::int64_t threshold)
{
    CallStatic("setMemoryThresholdValue", {threshold});
}

void NativeInterface::SetLoggingEnabled(bool enabled)
{
    CallStatic("enableLog", {enabled});
}

void NativeInterface::SetMemoryLoggingEnabled(bool enabled)
{
    CallStatic("enableMemoryLog", {enabled});
}

bool NativeInterface::DidLastSessionCrash()
{
    return CallStaticBool("didLastSessionCrash");
}

// Because 0 is also the result when the SDK gives no answer, read it together with
// DidLastSessionCrash and not as proof of a crash a moment ago.
std::int64_t NativeInterface::TimeSinceLastCrashMs()
{
    return CallStaticLong("timeSinceLastCrashMs");
}

void NativeInterface::ForceCrash()
{
    // Called directly on purpose of the result: inside CallStatic a JavaException would be caught
    // and end as a warning instead of reaching the caller.
    if (const Platform::JavaObject* helper = State().NovumHelper)
        helper->Call("forceCrash");
}

OptionalText NativeInterface::GetAnonymousVyid()
{
    return CallStaticString("getAnonymousVyid");
}

OptionalText NativeInterface::GetPlayerId()
{
    return CallStaticString("getPlayerId", {Activity()});
}

// Consent.

void NativeInterface::ResetConsent()
{
    CallStatic("resetGDPRConsent");
}

// Both overloads use the same Java method name and are told apart by their arguments: this one
// sends the activity alone, the other adds the status text and the GDPR flag.
void NativeInterface::ApplyConsent()
{
    CallStatic("setGDPRConsent", {Activity()});
}

void NativeInterface::ApplyConsent(const OptionalText& consentStatusJson, bool isSubjectToGdpr)
{
    // An absent status still makes the call, with null in second place, so the flag reaches the
    // SDK either way.
    CallStatic("setGDPRConsent", {Activity(), Text(consentStatusJson), isSubjectToGdpr});
}

void NativeInterface::SetShouldCollectConsent(bool shouldCollectConsent)
{
    CallStatic("setShouldCollectConsent", {shouldCollectConsent});
}

void NativeInterface::SetConsentManagementConfigAttributes(const OptionalText& cmpVendor, bool cmpEnable,
                                                           bool cmpShouldReprompt)
{
    CallStatic("setConsentManagementConfigAttributes", {Text(cmpVendor), cmpEnable, cmpShouldReprompt});
}

bool NativeInterface::HasCalledSetUserConsentFalse()
{
    return CallStaticBool("hasCalledSetUserConsentFalse");
}

void NativeInterface::ReportEvent(const std::string& eventName, std::int64_t timestampMs,
                                  const Core::VariantMap& attributes, bool shouldFlush)
{
    if (attributes.empty())
        return;
    // The attributes travel as one JSON text, so Java gets four arguments however many attributes
    // there are.
    CallStatic("reportEvent", {eventName, timestampMs, Core::Json::Serialize(attributes), shouldFlush});
}

// Ad objects.

NativeHandle NativeInterface::CreateBannerAd(const OptionalText& slotName, int x, int y, int adWidth, int adHeight)
{
    // Only an absent slot name stops here; an empty one is present and goes to the SDK. The same
    // test opens the other creators that return Zero.
    if (!slotName)
        return NativeHandle::Zero();
    // Shares its Java method name with the overload below, and the number of arguments separates
    // them: six here, with position and size, and four there, with only the maximum size.
    return CallStaticHandle("createBannerView", {Activity(), *slotName, x, y, adWidth, adHeight});
}

NativeHandle NativeInterface::CreateBannerAd(const OptionalText& slotName, int maxAdWidth, int maxAdHeight)
{
    if (!slotName)
        return NativeHandle::Zero();
    return CallStaticHandle("createBannerView", {Activity(), *slotName, maxAdWidth, maxAdHeight});
}

// The caller has to keep the returned handle, because the later calls on the ad need its object. A
// handle rebuilt from the hash in a callback is not enough to show or destroy it.
NativeHandle NativeInterface::CreateInterstitialAd(const OptionalText& slotName)
{
    if (!slotName)
        return NativeHandle::Zero();
    return CallStaticHandle("createInterstitialAd", {Activity(), *slotName});
}

NativeHandle NativeInterface::CreatePrestitialAd(const OptionalText& slotName)
{
    if (!slotName)
        return NativeHandle::Zero();
    return CallStaticHandle("createPrestitialAd", {Activity(), *slotName});
}

NativeHandle NativeInterface::CreateRewardedAd(const OptionalText& slotName)
{
    if (!slotName)
        return NativeHandle::Zero();
    return CallStaticHandle("createRewardedAd", {Activity(), *slotName});
}

// Has no slot test, unlike the creators above: an absent slot or surface name is sent as null and
// the SDK is called in any case.
NativeHandle NativeInterface::CreateDAP(const OptionalText& slotName, const OptionalText& surfaceName, int maxAdWidth,
                                        int maxAdHeight)
{
    return CallStaticHandle("createDAPView", {Activity(), Text(slotName), Text(surfaceName), maxAdWidth, maxAdHeight});
}

// Takes no activity; LoadCustomContent supplies one when the loader is used.
NativeHandle NativeInterface::CreateCustomContentLoader()
{
    return CallStaticHandle("createCustomContentLoader");
}

// Calls on an existing ad.

void NativeInterface::SetBannerAdPosition(const NativeHandle& handle, int x, int y, int bannerWidth, int bannerHeight)
{
    // A handle read from a callback, say with hash 42, has no object and is dropped here without a
    // warning. Use the stored handle with the same hash instead.
    if (handle.HasObject())
        CallStatic("setBannerAdPosition", {Activity(), Object(handle), x, y, bannerWidth, bannerHeight});
}

void NativeInterface::ShowBannerAd(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("showBannerAd", {Activity(), Object(handle)});
}

void NativeInterface::HideBannerAd(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("hide", {Object(handle)});
}

// The handle is const and keeps its object, so HasObject stays true afterwards and further calls
// with it are still sent. Dropping the handle is up to its owner; this holds for the other destroy
// calls too.
void NativeInterface::DestroyBannerAd(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("destroyBannerAd", {Object(handle)});
}

void NativeInterface::ShowDAPIcon(const NativeHandle& handle, int x, int y, int width, int height)
{
    if (handle.HasObject())
        CallStatic("showDAPIcon", {Activity(), Object(handle), x, y, width, height});
}

void NativeInterface::PrecacheDAP(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("precacheDAP", {Object(handle)});
}

void NativeInterface::HideDAPIcon(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("hideDAPIcon", {Object(handle)});
}

void NativeInterface::DestroyDAP(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("destroyDAP", {Object(handle)});
}

void NativeInterface::PrecacheInterstitialAd(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("precacheInterstitialAd", {Object(handle)});
}

void NativeInterface::DestroyInterstitialAd(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("destroyInterstitialAd", {Object(handle)});
}

// An absent surface name does not suppress the call; it goes out as null.
void NativeInterface::ShowInterstitialAd(const NativeHandle& handle, const OptionalText& surfaceName)
{
    if (handle.HasObject())
        CallStatic("showInterstitialAd", {Object(handle), Text(surfaceName)});
}

// False covers an ad that is not ready, a handle without object and an SDK that gave no answer.
// The object test comes first so that the SDK is not asked about an empty handle.
bool NativeInterface::InterstitialAdIsAvailable(const NativeHandle& handle)
{
    return handle.HasObject() && CallStaticBool("isInterstitialAdAvailable", {Object(handle)});
}

OptionalText NativeInterface::InterstitialAdOfferImageUrl(const NativeHandle& handle)
{
    return handle.HasObject() ? CallStaticString("getOfferImageURL", {Object(handle)}) : std::nullopt;
}

// Rewarded ads share the Java method of interstitials, so a change to that call affects both
// kinds. The branded HUD icon is shared in the same way.
OptionalText NativeInterface::RewardedAdOfferImageUrl(const NativeHandle& handle)
{
    return InterstitialAdOfferImageUrl(handle);
}

OptionalText NativeInterface::InterstitialAdBrandedHudIconJson(const NativeHandle& handle)
{
    return handle.HasObject() ? CallStaticString("getBrandedHudIcon", {Object(handle)}) : std::nullopt;
}

OptionalText NativeInterface::RewardedAdBrandedHudIconJson(const NativeHandle& handle)
{
    return InterstitialAdBrandedHudIconJson(handle);
}

OptionalText NativeInterface::InterstitialAdCreativeType(const NativeHandle& handle)
{
    return handle.HasObject() ? CallStaticString("getAdCreativeType", {Object(handle)}) : std::nullopt;
}

void NativeInterface::PrecachePrestitialAd(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("precachePrestitialAd", {Object(handle)});
}

void NativeInterface::DestroyPrestitialAd(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("destroyPrestitialAd", {Object(handle)});
}

// The caller does not learn whether the ad was shown, since any answer is dropped.
// PrestitialAdIsAvailable can be asked beforehand, but its answer describes only that moment.
void NativeInterface::ShowPrestitialAdIfAvailable(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("showIfAvailable", {Object(handle)});
}

bool NativeInterface::PrestitialAdIsAvailable(const NativeHandle& handle)
{
    return handle.HasObject() && CallStaticBool("isPrestitialAdAvailable", {Object(handle)});
}

void NativeInterface::PrecacheRewardedAd(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("precacheRewardedAd", {Object(handle)});
}

void NativeInterface::DestroyRewardedAd(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("destroyRewardedAd", {Object(handle)});
}

void NativeInterface::ShowRewardedAd(const NativeHandle& handle, const OptionalText& surfaceName)
{
    // Java matches arguments by position, so bringing this list into line with ShowBannerAd, where
    // the activity leads, would pass the wrong objects.
    if (handle.HasObject())
        CallStatic("showRewardedAd", {Object(handle), Activity(), Text(surfaceName)});
}

bool NativeInterface::RewardedAdIsAvailable(const NativeHandle& handle)
{
    return handle.HasObject() && CallStaticBool("isRewardedAdAvailable", {Object(handle)});
}

// This and the next three reports have one shape: the ad object, then the surface name or null.
// They return nothing, so a failure in the SDK shows only as a warning in the console.
void NativeInterface::DidPrompt(const NativeHandle& handle, const OptionalText& surfaceName)
{
    if (handle.HasObject())
        CallStatic("didPrompt", {Object(handle), Text(surfaceName)});
}

void NativeInterface::DidPromptAccept(const NativeHandle& handle, const OptionalText& surfaceName)
{
    if (handle.HasObject())
        CallStatic("didPromptAccept", {Object(handle), Text(surfaceName)});
}

void NativeInterface::DidSurface(const NativeHandle& handle, const OptionalText& surfaceName)
{
    if (handle.HasObject())
        CallStatic("didSurface", {Object(handle), Text(surfaceName)});
}

void NativeInterface::DidSurfaceClick(const NativeHandle& handle, const OptionalText& surfaceName)
{
    if (handle.HasObject())
        CallStatic("didSurfaceClick", {Object(handle), Text(surfaceName)});
}

// The Java method name does not mention rewarded ads; the object that is passed is all that says
// which ad is meant.
void NativeInterface::DidNotOfferRewardedAd(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("didNotOfferAd", {Object(handle)});
}

void NativeInterface::LoadCustomContent(const NativeHandle& handle, const OptionalText& adSlotName)
{
    if (handle.HasObject())
        CallStatic("loadCustomContent", {Activity(), Object(handle), Text(adSlotName)});
}

void NativeInterface::DestroyCustomContentLoader(const NativeHandle& handle)
{
    if (handle.HasObject())
        CallStatic("destroyCustomContentLoader", {Object(handle)});
}

// Custom content items.

void NativeInterface::DestroyCustomContent(const NativeHandle&, const OptionalText& lineItemId)
{
    // The handle is unnamed and unused here and in the four methods below, so these calls go out
    // even for a handle without object. An absent line item id is sent as null.
    CallStatic("destroyCustomContent", {Text(lineItemId)});
}

void NativeInterface::TrackDisplayedCustomContent(const NativeHandle&, const OptionalText& lineItemId)
{
    CallStatic("trackDisplayedCustomContent", {Text(lineItemId)});
}

void NativeInterface::TrackFailedToDisplayCustomContent(const NativeHandle&, const OptionalText& lineItemId,
                                                        const OptionalText& errorMessage)
{
    CallStatic("trackFailedToDisplayCustomContent", {Text(lineItemId), Text(errorMessage)});
}

// Differs from TrackClickedCustomContent only in the Java method it names; both send the line item
// id and then the url, each possibly null.
void NativeInterface::HandleAndTrackClickedCustomContent(const NativeHandle&, const OptionalText& lineItemId,
                                                         const OptionalText& url)
{
    CallStatic("trackAndHandleClickedCustomContent", {Text(lineItemId), Text(url)});
}

void NativeInterface::TrackClickedCustomContent(const NativeHandle&, const OptionalText& lineItemId,
                                                const OptionalText& url)
{
    CallStatic("trackClickedCustomContent", {Text(lineItemId), Text(url)});
}

// Credits.

void NativeInterface::ValidateCredit(const OptionalText& impressionId)
{
    // An absent impression id is not sent here, whereas NotifyCreditGranted passes it on as null
    // and still makes the call.
    if (impressionId)
        CallStatic("validateCredit", {Activity(), *impressionId});
}

void NativeInterface::NotifyCreditGranted(const OptionalText& impressionId)
{
    CallStatic("notifyCreditProcessed", {Text(impressionId)});
}

// Queries without an ad.

OptionalText NativeInterface::GetLastBannerImpressionDetailsJson()
{
    return CallStaticString("getLastBannerImpressionDetails", {Activity()});
}

OptionalText NativeInterface::GetLastFullScreenImpressionDetailsJson()
{
    return CallStaticString("getLastFullScreenImpressionDetails", {Activity()});
}

// The 64-bit answer is narrowed to int. Without an answer the height is 0, so test it before
// dividing by it; the same goes for the width.
int NativeInterface::GetNativeScreenHeight()
{
    return static_cast<int>(CallStaticLong("getNativeScreenHeight", {Activity()}));
}

int NativeInterface::GetNativeScreenWidth()
{
    return static_cast<int>(CallStaticLong("getNativeScreenWidth", {Activity()}));
}

// A missing SDK answer reaches CreateFromJson as an absent text, so the parser decides what it
// gives. Parsing runs outside the guard of CallStaticString; GetAdsNetworkInfo works the same way.
std::optional<CorvanePrivacyPolicy> NativeInterface::GetPrivacyPolicy()
{
    return CorvanePrivacyPolicy::CreateFromJson(CallStaticString("getPrivacyPolicy"));
}

std::optional<ZuvaInitializedResult> NativeInterface::GetAdsNetworkInfo()
{
    return ZuvaInitializedResult::CreateFromJson(CallStaticString("getAdsNetworkInfo"));
}

bool NativeInterface::ShowMediationDebugger()
{
    return CallStaticBool("showMediationDebugger");
}

bool NativeInterface::IsAdaptiveBannersEnabled()
{
    return CallStaticBool("isAdaptiveBannersEnabled");
}

OptionalText NativeInterface::ConvertAdWidthAndHeightInDpToPixelsJson(int widthInDp, int heightInDp)
{
    return CallStaticString("convertAdWidthAndHeightInDpToPixels", {Activity(), widthInDp, heightInDp});
}

int NativeInterface::GetDefaultScreenDensity()
{
    // The density at which Android counts one dp as one pixel; a screen of 320 dpi has two pixels
    // per dp.
    constexpr int AndroidDefaultDensity = 160;
    const auto bridge = Bridge();
    // Reads a platform class through the bridge and not the SDK helper, so it works without
    // Initialize.
    if (!bridge || !bridge->HasClass("android.util.DisplayMetrics"))
        return AndroidDefaultDensity;
    // Class lookup, field read and conversion all stand in the try block, so a JavaException in
    // any of them falls back to 160.
    try {
        return static_cast<int>(bridge->Class("android.util.DisplayMetrics").Field("DENSITY_DEFAULT").AsInt());
    } catch (const Platform::JavaException& exception) {
        Console::Warning(std::string("NativeInterface: no default screen density: ") + exception.what());
        return AndroidDefaultDensity;
    }
}

// Configuration objects.

NativeHandle NativeInterface::CreateUserContext()
{
    return Construct(UserContextClass);
}

NativeHandle NativeInterface::CreateDravexContext()
{
    return Construct(DravexContextClass);
}

NativeHandle NativeInterface::CreateClientConfigOptions()
{
    return Construct(ClientConfigOptionsClass);
}

// The dictionary goes to the constructor as one JSON text. Unlike ReportEvent there is no test for
// emptiness, so an empty dictionary still creates a context.
NativeHandle NativeInterface::CreateMediatorContext(const std::string& mediator,
                                                    const Core::VariantMap& contextDictionary)
{
    return Construct(MediatorContextClass, {mediator, Core::Json::Serialize(contextDictionary)});
}

NativeHandle NativeInterface::CreateZuvaContext(const NativeHandle& userContext)
{
    // The second argument is an explicit null in the place of the Dravex context, which gives this
    // call the same two-argument form as the overload below.
    return Construct(ZuvaContextClass, {Object(userContext), JavaValue()});
}

NativeHandle NativeInterface::CreateZuvaContext(const NativeHandle& userContext, const NativeHandle& dravexContext)
{
    return Construct(ZuvaContextClass, {Object(userContext), Object(dravexContext)});
}

NativeHandle NativeInterface::CreateZuvaContext(const NativeHandle& userContext, const NativeHandle& dravexContext,
                                                const NativeHandle& mediatorContext)
{
    return Construct(ZuvaContextClass, {Object(userContext), Object(dravexContext), Object(mediatorContext)});
}

void NativeInterface::SetDevelopmentModeEnabled(const NativeHandle& handle, bool value)
{
    CallOn(handle, "setDevelopmentModeEnabled", {value});
}

void NativeInterface::SetStandInAdLoadEnabled(const NativeHandle& handle, bool value)
{
    CallOn(handle, "setStandInAdLoadEnabled", {value});
}

void NativeInterface::SetContinueLoadingEnabled(const NativeHandle& handle, bool value)
{
    CallOn(handle, "setContinueLoadingEnabled", {value});
}

void NativeInterface::SetNetworksTestModeEnabled(const NativeHandle& handle, bool value)
{
    CallOn(handle, "setNetworksTestModeEnabled", {value});
}

void NativeInterface::SetAutomatedInAppPurchaseTrackingEnabled(const NativeHandle&, bool) {}

// An absent value is still sent, as null, unlike in SetEnvironment, where it suppresses the call.
// The text setters that follow do the same.
void NativeInterface::SetAppNetworkUserId(const NativeHandle& handle, const OptionalText& value)
{
    CallOn(handle, "setAppNetworkUserId", {Text(value)});
}

void NativeInterface::SetPlayerId(const NativeHandle& handle, const OptionalText& value)
{
    CallOn(handle, "setPlayerId", {Text(value)});
}

void NativeInterface::SetVLiveId(const NativeHandle& handle, const OptionalText& value)
{
    CallOn(handle, "setVLiveId", {Text(value)});
}

void NativeInterface::SetVLiveToken(const NativeHandle& handle, const OptionalText& value)
{
    CallOn(handle, "setVLiveToken", {Text(value)});
}

void NativeInterface::SetFacebookId(const NativeHandle& handle, const OptionalText& value)
{
    CallOn(handle, "setFacebookId", {Text(value)});
}

void NativeInterface::SetFacebookToken(const NativeHandle& handle, const OptionalText& value)
{
    CallOn(handle, "setFacebookToken", {Text(value)});
}

void NativeInterface::SetRukId(const NativeHandle& handle, const OptionalText& value)
{
    CallOn(handle, "setRukId", {Text(value)});
}

void NativeInterface::SetRukToken(const NativeHandle& handle, const OptionalText& value)
{
    CallOn(handle, "setRukToken", {Text(value)});
}

// The three texts go out in one call and each may be null on its own. They share a type, so
// swapped arguments would still compile; the order is id, vyid, token.
void NativeInterface::SetUserAuthInfo(const NativeHandle& handle, const OptionalText& snId, const OptionalText& snVyid,
                                      const OptionalText& snAuthToken)
{
    CallOn(handle, "setUserAuthInfo", {Text(snId), Text(snVyid), Text(snAuthToken)});
}

// Adding goes through the static helper with the context as an argument, so a JavaException ends
// as a warning. Removing calls the context object itself, and there the exception reaches the
// caller.
void NativeInterface::AddCustomTargetingParameter(const NativeHandle& handle, const TargetingParameter& parameter)
{
    // CallStatic would also skip a missing helper; testing it here avoids building the argument
    // list for nothing.
    if (handle.HasObject() && State().NovumHelper)
        CallStatic("addCustomTargetingParameterToUserContext", {Object(handle), parameter.key, parameter.value});
}

void NativeInterface::RemoveCustomTargetingParameter(const NativeHandle& handle, const std::string& key)
{
    CallOn(handle, "removeCustomTargetingParameter", {key});
}

void NativeInterface::RemoveAllCustomTargetingParameters(const NativeHandle& handle)
{
    // CallOn has no default for its arguments, so the empty list is written out.
    CallOn(handle, "removeAllCustomTargetingParameters", {});
}

void NativeInterface::AddAttributeDravexContext(const NativeHandle& handle, const std::string& key,
                                                const std::string& value)
{
    CallOn(handle, "addAttribute", {key, value});
}

void NativeInterface::RemoveAttributeDravexContext(const NativeHandle& handle, const std::string& key)
{
    CallOn(handle, "removeAttribute", {key});
}

// Relies on keyExists answering with a boolean: there is no null test and no catch as in
// CallStaticBool, so an exception from the call or the conversion reaches the caller. A handle
// without object gives false.
bool NativeInterface::KeyExistsDravexContext(const NativeHandle& handle, const std::string& key)
{
    return handle.HasObject() && handle.NativeObject()->Call("keyExists", {key}).AsBool();
}

// A setter and not a query, in spite of its name: it passes the flag to the context object.
// HasCalledSetUserConsentFalse is the matching question to the SDK.
void NativeInterface::ShouldCallSetUserConsentFalse(const NativeHandle& handle, bool value)
{
    CallOn(handle, "setShouldCallSetUserConsentFalse", {value});
}

} // namespace Corvane::Ads
