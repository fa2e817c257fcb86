/*
 * Registers one engine callback for each row of a fixed table, and turns a handler name into a
 * destination and a type number when a callback arrives. Create hands the names to the engine with
 * Deliver as their target; Deliver looks the name up again and passes the text to the runner or to
 * the dispatcher stored for the row's class and form. Both destinations live in one shared state
 * object. Dispatchers are looked up at delivery, so they can be set before or after Create, but a
 * callback that arrives before its dispatcher is set is dropped.
 */
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"

#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerBase.h"
#include "Platform/Java/NativeMessages.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

#include <map>

namespace Corvane::Ads {

namespace {

/// Where one handler's text goes: an ad class in a form, or the runner, with the message type.
struct Route
{
    // Views a string literal, so Create's lambdas and the callers of HandlerNames may keep it
    // beyond the loop that read it.
    std::string_view Handler;
    // Empty for the callbacks that go to the runner.
    std::optional<NativeAdClass> AdClass;
    NativeMessageForm Form;
    // Numbering restarts for each destination: 0 stands in both the OnBannerAdLoaded and the
    // OnCreditAvailable row, so a type has meaning only together with its class.
    int Type;
};

using enum NativeAdClass;
using enum NativeMessageForm;
constexpr std::optional<NativeAdClass> Runner = std::nullopt;

// The form picks the dispatcher as much as the class does: OnRewardedAdLoaded goes to the Rewarded
// and Json pair, OnRewardedAdDisplayed to Rewarded and Text, so a class with both forms needs two
// dispatchers. Names are matched by exact case, and OnDapIconLoaded is spelled differently from
// its OnDAP neighbours. If a name stood here twice, only its first row would be used.
constexpr Route Routes[] = {
    {"OnBannerAdLoaded", Banner, Json, 0},
    {"OnBannerAdDisplayed", Banner, Json, 1},
    {"OnBannerAdClicked", Banner, Json, 2},
    {"OnBannerAdFailedToDisplay", Banner, Json, 3},
    {"OnBannerAdFailedMemoryThreshold", Banner, Json, 5},
    {"OnInterstitialAdLoaded", Interstitial, Json, 0},
    {"OnInterstitialAdDisplayed", Interstitial, Json, 1},
    {"OnInterstitialAdClicked", Interstitial, Json, 2},
    {"OnInterstitialAdDismissed", Interstitial, Json, 3},
    {"OnInterstitialAdSkipped", Interstitial, Json, 4},
    {"OnInterstitialAdFailedToLoad", Interstitial, Json, 6},
    {"OnInterstitialAdFailedToDisplay", Interstitial, Json, 5},
    {"OnInterstitialAdFailedMemoryThreshold", Interstitial, Json, 7},
    {"OnPrestitialAdLoaded", Prestitial, Json, 0},
    {"OnPrestitialAdDisplayed", Prestitial, Json, 1},
    {"OnPrestitialAdClicked", Prestitial, Json, 2},
    {"OnPrestitialAdDismissed", Prestitial, Json, 3},
    {"OnPrestitialAdSkipped", Prestitial, Json, 4},
    {"OnPrestitialAdFailedToLoad", Prestitial, Json, 6},
    {"OnPrestitialAdFailedToDisplay", Prestitial, Json, 5},
    {"OnPrestitialAdFailedMemoryThreshold", Prestitial, Json, 7},
    {"OnRewardedAdLoaded", Rewarded, Json, 0},
    {"OnRewardedAdFailedToLoad", Rewarded, Json, 5},
    {"OnRewardedAdFailedToDisplay", Rewarded, Json, 4},
    {"OnRewardedAdDisplayed", Rewarded, Text, 1},
    {"OnRewardedAdClicked", Rewarded, Text, 2},
    {"OnRewardedAdDismissed", Rewarded, Text, 3},
    {"OnRewardedAdFailedMemoryThreshold", Rewarded, Text, 6},
    {"OnDapIconLoaded", DynamicAdPlacement, Text, 0},
    {"OnDAPIconDisplayed", DynamicAdPlacement, Text, 1},
    {"OnDAPIconClicked", DynamicAdPlacement, Text, 2},
    {"OnDAPIconFailedToDisplay", DynamicAdPlacement, Text, 3},
    {"OnDAPFailedMemoryThreshold", DynamicAdPlacement, Text, 4},
    {"OnFullScreenAdDisplayed", DynamicAdPlacement, Text, 5},
    {"OnFullScreenAdClicked", DynamicAdPlacement, Text, 6},
    {"OnFullScreenAdFailedToDisplay", DynamicAdPlacement, Text, 7},
    {"OnFullScreenAdFailedToLoad", DynamicAdPlacement, Text, 8},
    {"OnFullScreenAdDismissed", DynamicAdPlacement, Text, 10},
    {"OnFullScreenAdLoaded", DynamicAdPlacement, Json, 9},
    {"OnCustomContentLoaded", CustomContentLoader, Text, 0},
    {"OnCustomContentFailedToLoad", CustomContentLoader, Text, 1},
    {"OnHandledClick", CustomContentLoader, Text, 2},
    {"OnFailedHandleClick", CustomContentLoader, Text, 3},
    {"OnCreditAvailable", Credit, Text, 0},
    {"OnValidationSuccess", Credit, WithParameter, 1},
    {"OnValidationFailure", Credit, WithParameter, 2},
    {"OnSessionStartSuccess", Runner, Text, 0},
    {"OnSessionStartFailure", Runner, Text, 1},
    {"OnMediatorSdkInitializationFinished", Runner, Text, 2},
    {"OnRequestIDFATrackingAuthorizationCompletion", Runner, Text, 3},
    {"OnDidTrackImpression", Runner, Text, 4},
    {"OnDidTrackImpressionData", Runner, Text, 5},
    {"OnAuthSessionFetchSuccess", Runner, Text, 6},
    {"OnAuthSessionFetchFailure", Runner, Text, 7},
    {"OnAuthSessionRefreshed", Runner, Text, 8},
    {"OnMakeTrackCall", Runner, Text, 9},
    {"OnInvalidToken", Runner, Text, 10},
};
// Checks the number of rows only; a misspelled name still builds and its callback would never
// match.
static_assert(std::size(Routes) == 57, "the SDK sends 57 callbacks");

struct ReceiverState
{
    /// Held for the run: a later runner is not attached, so the first must keep answering the runner callbacks.
    std::shared_ptr<AdsRunnerBase> Runner;
    // An absent key and an empty function mean the same to Deliver: the callback is dropped.
    std::map<std::pair<NativeAdClass, NativeMessageForm>, NativeMessageReceiver::Dispatcher> Dispatchers;
};

ReceiverState& State()
{
    return RunScoped<ReceiverState>();
}

} // namespace

void NativeMessageReceiver::Create(AdsRunnerBase& runner)
{
    // Returning here leaves the first runner and its registrations untouched.
    if (NativeInterface::CreatedMessageReceiver())
        return;
    // Yields null when no shared_ptr owns the runner; runner callbacks are then ignored, while ad
    // callbacks still reach their dispatchers.
    const auto owner = runner.weak_from_this().lock();
    // The aliasing constructor shares ownership with owner but points at the runner itself,
    // whatever type weak_from_this is declared for.
    State().Runner = owner ? std::shared_ptr<AdsRunnerBase>(owner, &runner) : nullptr;
    const std::string object(NativeInterface::NativeMessageReceiverObjectName);
    for (const Route& route : Routes) {
        const std::string_view handler = route.Handler;
        Platform::NativeMessages::Register(object, std::string(handler),
                                           [handler](const std::string& text) { Deliver(handler, text); });
    }
    // Set last, so that an exception during registration leaves the mark unset and a later Create
    // goes through the table again.
    NativeInterface::MarkMessageReceiverCreated();
}

void NativeMessageReceiver::SetAdDispatcher(NativeAdClass adClass, NativeMessageForm form, Dispatcher dispatcher)
{
    // Storing an empty dispatcher switches the callbacks of this class and form off.
    State().Dispatchers[{adClass, form}] = std::move(dispatcher);
}

std::vector<std::string_view> NativeMessageReceiver::HandlerNames()
{
    std::vector<std::string_view> names;
    for (const Route& route : Routes)
        names.push_back(route.Handler);
    return names;
}

// For example, OnRewardedAdFailedToLoad finds the Rewarded and Json row and calls that dispatcher
// with type 5. A missing text is passed on as it is, so receivers must handle an empty optional.
void NativeMessageReceiver::Deliver(std::string_view handler, const std::optional<std::string>& text)
{
    const auto route = std::ranges::find(Routes, handler, &Route::Handler);
    if (route == std::end(Routes))
        return;
    try {
        ReceiverState& state = State();
        if (!route->AdClass) {
            if (state.Runner)
                state.Runner->RaiseEventForNativeMessage(text,
                                                         static_cast<AdsRunnerBase::NativeMessageType>(route->Type));
            return;
        }
        // Uses find because indexing would insert an empty dispatcher for each pair that has none.
        const auto dispatcher = state.Dispatchers.find({*route->AdClass, route->Form});
        if (dispatcher != state.Dispatchers.end() && dispatcher->second) {
            // A copy: the ad may replace its class's dispatcher, or be destroyed, inside its own event.
            const Dispatcher dispatch = dispatcher->second;
            dispatch(text, route->Type);
        }
    } catch (const std::exception& exception) {
        Console::Warning("NativeMessageReceiver: dropped the " + std::string(handler) +
                         " callback: " + exception.what());
    }
}

} // namespace Corvane::Ads
