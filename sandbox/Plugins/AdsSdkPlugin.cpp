/*
 * Stands in for an ads SDK's Java classes and answers calls through the Java bridge with canned or
 * scripted results. Define registers a helper class and several configuration classes; their
 * methods record the call, and some also change the shared State or send messages to the game's
 * receiver object. The Script methods, ShowAdsOn and FailCalls decide how later calls turn out,
 * while Calls, CallsOf and LastAuthToken tell what happened. The plug-in owns the State through a
 * shared pointer and the bridge's callbacks hold only weak ones, so they can outlive it.
 */
#include "sandbox/Plugins/AdsSdkPlugin.h"

#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaException.h"
#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"
#include "Platform/Java/NativeMessages.h"
#include "sandbox/Web/MakerApi.h"

#include <deque>
#include <functional>
#include <set>

namespace Sandbox {

using Platform::JavaArguments;
using Platform::JavaObject;
using Platform::JavaValue;

namespace {

/// Every method of the SDK's helper class that answers nothing of interest; they are recorded and return null.
constexpr std::string_view PlainMethods[] = {"initializeAuthManager",
                                             "setExtendedCallbacksEnabled",
                                             "startStandInAdLoad",
                                             "setEnvironment",
                                             "setDefaultMediator",
                                             "updateAdConfiguration",
                                             "setBannerAdPosition",
                                             "showBannerAd",
                                             "showDAPIcon",
                                             "hide",
                                             "hideDAPIcon",
                                             "destroyBannerAd",
                                             "destroyDAP",
                                             "destroyInterstitialAd",
                                             "destroyPrestitialAd",
                                             "destroyRewardedAd",
                                             "didPrompt",
                                             "didPromptAccept",
                                             "didSurface",
                                             "didSurfaceClick",
                                             "didNotOfferAd",
                                             "precacheDAP",
                                             "showIfAvailable",
                                             "addCustomTargetingParameterToUserContext",
                                             "setConsentManagementConfigAttributes",
                                             "setShouldCollectConsent",
                                             "enableLog",
                                             "enableMemoryLog",
                                             "enableMemoryThreshold",
                                             "setMemoryThresholdValue",
                                             "loadCustomContent",
                                             "destroyCustomContentLoader",
                                             "trackFailedToDisplayCustomContent",
                                             "trackDisplayedCustomContent",
                                             "destroyCustomContent",
                                             "trackAndHandleClickedCustomContent",
                                             "trackClickedCustomContent",
                                             "resetGDPRConsent",
                                             "setGDPRConsent",
                                             "reportEvent",
                                             "forceCrash"};

// Builds the text of both the session and the mediator messages. `message` goes between the quotes
// as it stands, so it must hold no quote or backslash.
std::string SessionJson(bool success, std::string_view message)
{
    return std::string(R"({"sdk":"applovin","isInitSuccessful":)") + (success ? "true" : "false") + R"(,"message":")" +
           std::string(message) + "\"}";
}

} // namespace

// What the plug-in remembers and how it is scripted. It must be owned by a shared_ptr, because
// MakeObject and Present hand weak_from_this to callbacks that may run after the plug-in is gone.
struct AdsSdkPlugin::State : std::enable_shared_from_this<State>
{
    std::vector<AdsSdkCall> Calls;
    // Method names that throw when called, whichever object they are called on. The transparent
    // std::less<> lets Record look up a string_view without building a string.
    std::set<std::string, std::less<>> Failing;
    // Three cases for "start": true reports a ready mediator, false a failed one, and an absent
    // value sends no mediator message at all.
    std::optional<bool> MediatorInitializes = true;
    bool SessionStarts = true;
    // Outcomes of the coming retrieveAuthSession calls, used up from the front; once empty, every
    // fetch succeeds. With {false, true} the first fetch fails and the later ones succeed.
    std::deque<bool> AuthSessions;
    bool PrestitialLoads = false;
    bool RewardedWatched = true;
    bool AdaptiveBanners = false;
    // The error code that validateCredit reports; when absent, validation succeeds.
    std::optional<std::string> CreditFailure;
    StandInAdScreen Screen;
    /// The slot of each rewarded ad, by hash.
    std::map<std::int32_t, std::string> RewardedSlots;
    bool Started = false;
    bool Paused = false;
    // One counter for ads, contexts and loaders alike, so no two objects of this State share a
    // hash. Starting above 0 keeps them apart from the 0 that HashOf gives for a missing object.
    int NextHash = 1001;
    int NextToken = 1;
    std::string LastToken;
    /// The ads made by the game, by hash, with the class they were made as.
    std::map<std::int32_t, std::string> Ads;

    // Stores the call before it may throw, so a call that is made to fail still shows up in Calls.
    // Callers run this ahead of their own effects: a failing "start" throws here and neither sets
    // Started nor sends a message.
    void Record(std::string target, std::string_view method, const JavaArguments& arguments)
    {
        Calls.push_back({std::move(target), std::string(method), arguments});
        if (Failing.contains(method))
            throw Platform::JavaException("java.lang.IllegalStateException: " + std::string(method) + " failed");
    }

    /// Shows the ad on the screen, if there is one, and runs `dismiss` when it is closed; without a screen at once,
    /// as watched. A close that comes after the plug-in is gone, or a second time, does nothing.
    void Present(const StandInAdShow& ad, std::function<void(State&, bool)> dismiss)
    {
        // With no screen the ad closes inside the show call itself, so the game gets the displayed
        // and dismissed messages before that call returns.
        if (!Screen) {
            dismiss(*this, true);
            return;
        }
        // Held by shared_ptr because the close callback may be copied; a plain flag captured by
        // value would be separate in each copy, and a second close through another copy would
        // count again.
        const auto done = std::make_shared<bool>(false);
        // The weak pointer lets a screen keep this callback for as long as it likes without
        // keeping the State alive.
        Screen(ad, [weak = weak_from_this(), dismiss = std::move(dismiss), done](bool watched) {
            const auto state = weak.lock();
            if (!state || *done)
                return;
            *done = true;
            // The flag is already set here, so a close triggered from within `dismiss` is ignored.
            dismiss(*state, watched);
        });
    }

    static void Send(std::string handler, std::string text)
    {
        // Needs no State, which is why the ads' callbacks and the public Send can share it.
        // `handler` names the message that the receiver object gets.
        Platform::NativeMessages::Send(std::string(ReceiverObject), std::move(handler), std::move(text));
    }

    /// An SDK object of the named class whose calls are recorded under its class and hash.
    std::shared_ptr<JavaObject> MakeObject(const std::string& className)
    {
        // The first object made gets 1001, so a banner made first is recorded as "Banner#1001" and
        // a context made next as "UserContext#1002".
        const int hash = NextHash++;
        auto object = std::make_shared<JavaObject>();
        const std::string target = className + "#" + std::to_string(hash);
        // Captures the number, not the object: an object whose own method held a shared pointer to
        // it would never be freed. This call is not recorded, so looking up a hash leaves no trace
        // in Calls.
        object->DefineMethod("hashCode", [hash](const JavaArguments&) { return JavaValue(hash); });
        const std::weak_ptr<State> weak = weak_from_this();
        // All made objects get this same set of methods, whatever their class. `method` is a view
        // of a string literal, so the callbacks may keep it.
        for (const std::string_view method :
             {"setAppNetworkUserId", "setPlayerId", "setVLiveId", "setVLiveToken", "setFacebookId", "setFacebookToken",
              "setRukId", "setRukToken", "setUserAuthInfo", "removeCustomTargetingParameter",
              "removeAllCustomTargetingParameters", "addAttribute", "removeAttribute", "keyExists",
              "setShouldCallSetUserConsentFalse", "setDevelopmentModeEnabled", "setStandInAdLoadEnabled",
              "setContinueLoadingEnabled", "setNetworksTestModeEnabled"})
            object->DefineMethod(std::string(method), [weak, target, method](const JavaArguments& arguments) {
                // Once the plug-in is gone the call is no longer recorded, but it still gets its
                // answer below.
                if (const auto state = weak.lock())
                    state->Record(target, method, arguments);
                return method == "keyExists" ? JavaValue(false) : JavaValue();
            });
        return object;
    }

    // The hash of the object passed at `index`, or 0 when the argument is missing or null. The
    // messages about an ad carry this number, which is how the game can match them to the object
    // it holds.
    std::int32_t HashOf(const JavaArguments& arguments, std::size_t index) const
    {
        if (index >= arguments.size() || arguments[index].IsNull())
            return 0;
        return static_cast<std::int32_t>(arguments[index].AsObject()->Call("hashCode").AsInt());
    }

    // Makes an ad whose target name starts with `kind` and notes it under its hash. The hash is
    // read back from the object because MakeObject returns only the object.
    JavaValue CreateAd(const std::string& kind)
    {
        auto ad = MakeObject(kind);
        Ads[static_cast<std::int32_t>(ad->Call("hashCode").AsInt())] = kind;
        return JavaValue(ad);
    }
};

// make_shared rather than a plain member, since weak_from_this needs a shared owner.
AdsSdkPlugin::AdsSdkPlugin() : _state(std::make_shared<State>()) {}

void AdsSdkPlugin::Define(Platform::JavaBridge& bridge)
{
    // Captured by every callback in place of `_state`; a shared pointer here would keep the State
    // alive for as long as the bridge holds the callbacks.
    const std::weak_ptr<State> weak = _state;
    JavaObject& helper = bridge.DefineClass("com.corvane.sdk.mobileads.novum.NovumHelper");
    // Records the call and runs `answer` on the plug-in's state; a call after the plug-in is gone answers null.
    const auto define = [&helper, weak](std::string_view method,
                                        std::function<JavaValue(State&, const JavaArguments&)> answer) {
        // Keeps `method` as a view, so names passed to `define` must outlive the bridge's
        // callbacks, as the string literals used here do.
        helper.DefineMethod(std::string(method), [weak, method, answer](const JavaArguments& arguments) {
            const auto state = weak.lock();
            if (!state)
                return JavaValue();
            // Comes before the answer, so FailCalls works for every method registered through
            // `define` and stops its effects.
            state->Record("NovumHelper", method, arguments);
            // A null `answer` makes an empty std::function, which tests false here; such a method
            // is recorded and returns null.
            return answer ? answer(*state, arguments) : JavaValue();
        });
    };
    for (const std::string_view method : PlainMethods)
        define(method, nullptr);

    define("start", [](State& state, const JavaArguments&) {
        // Set even when the session is scripted to be refused, so isStarted then answers true
        // after OnSessionStartFailure.
        state.Started = true;
        State::Send(state.SessionStarts ? "OnSessionStartSuccess" : "OnSessionStartFailure",
                    SessionJson(state.SessionStarts, state.SessionStarts ? "session started" : "session refused"));
        // Sent after the session's message and independently of it: a refused session can still be
        // followed by a ready mediator.
        if (state.MediatorInitializes)
            State::Send("OnMediatorSdkInitializationFinished",
                        SessionJson(*state.MediatorInitializes,
                                    *state.MediatorInitializes ? "mediator ready" : "mediator failed"));
        return JavaValue();
    });
    define("retrieveAuthSession", [](State& state, const JavaArguments&) {
        // Read before the pop, since popping removes the outcome being used.
        const bool succeeds = state.AuthSessions.empty() || state.AuthSessions.front();
        if (!state.AuthSessions.empty())
            state.AuthSessions.pop_front();
        if (succeeds) {
            // Only a successful fetch takes a number: the first token ends in 1, and after a
            // failure the next success ends in 2. A failure leaves LastToken at the previous
            // token.
            state.LastToken = std::string(AdsSessionTokenPrefix) + std::to_string(state.NextToken++);
            State::Send("OnAuthSessionFetchSuccess", state.LastToken);
        } else {
            State::Send("OnAuthSessionFetchFailure", "auth service unavailable");
        }
        return JavaValue();
    });
    define("pause", [](State& state, const JavaArguments&) {
        state.Paused = true;
        return JavaValue();
    });
    define("resume", [](State& state, const JavaArguments&) {
        state.Paused = false;
        return JavaValue();
    });
    define("isStarted", [](State& state, const JavaArguments&) { return JavaValue(state.Started); });
    define("isPaused", [](State& state, const JavaArguments&) { return JavaValue(state.Paused); });
    define("version", [](State&, const JavaArguments&) { return JavaValue("13.3.1-sandbox"); });
    define("hasCalledSetUserConsentFalse", [](State&, const JavaArguments&) { return JavaValue(false); });
    define("didLastSessionCrash", [](State&, const JavaArguments&) { return JavaValue(false); });
    define("timeSinceLastCrashMs", [](State&, const JavaArguments&) { return JavaValue(std::int64_t{0}); });
    define("isAdaptiveBannersEnabled",
           [](State& state, const JavaArguments&) { return JavaValue(state.AdaptiveBanners); });
    define("showMediationDebugger", [](State&, const JavaArguments&) { return JavaValue(false); });
    define("getAnonymousVyid", [](State&, const JavaArguments&) { return JavaValue("sandbox-anonymous"); });
    define("getPlayerId", [](State&, const JavaArguments&) { return JavaValue(); });
    define("getNativeScreenHeight", [](State&, const JavaArguments&) { return JavaValue(1920); });
    define("getNativeScreenWidth", [](State&, const JavaArguments&) { return JavaValue(1080); });
    define("getPrivacyPolicy", [](State&, const JavaArguments&) {
        return JavaValue(R"({"gdprConsent":false,"isSubjectToGDPR":true,"ccpaConsent":false,"timestamp":0})");
    });
    define("getAdsNetworkInfo", [](State&, const JavaArguments&) {
        return JavaValue(R"({"Mediator":"applovin","InitializationDuration":"120","Networks":"applovin:13.0.0"})");
    });
    define("getLastBannerImpressionDetails", [](State&, const JavaArguments&) { return JavaValue(); });
    define("getLastFullScreenImpressionDetails", [](State&, const JavaArguments&) { return JavaValue(); });
    define("getOfferImageURL", [](State&, const JavaArguments&) { return JavaValue(); });
    define("getBrandedHudIcon", [](State&, const JavaArguments&) { return JavaValue(); });
    define("getAdCreativeType", [](State&, const JavaArguments&) { return JavaValue("video"); });
    define("convertAdWidthAndHeightInDpToPixels", [](State&, const JavaArguments& arguments) {
        // The size is in arguments 1 and 2, and a missing one counts as 0. Three pixels per dp
        // turn 320 by 50 into {"Width":960,"Height":150}.
        const auto width = arguments.size() > 1 ? arguments[1].AsInt() * 3 : 0;
        const auto height = arguments.size() > 2 ? arguments[2].AsInt() * 3 : 0;
        return JavaValue(R"({"Width":)" + std::to_string(width) + R"(,"Height":)" + std::to_string(height) + "}");
    });
    define("setZuvaAppLoadId",
           [](State& state, const JavaArguments&) { return JavaValue(state.MakeObject("AppLoad")); });
    define("createCustomContentLoader",
           [](State& state, const JavaArguments&) { return JavaValue(state.MakeObject("CustomContentLoader")); });

    define("createBannerView", [](State& state, const JavaArguments&) { return state.CreateAd("Banner"); });
    define("createDAPView", [](State& state, const JavaArguments&) { return state.CreateAd("DAP"); });
    define("createInterstitialAd", [](State& state, const JavaArguments&) { return state.CreateAd("Interstitial"); });
    define("createPrestitialAd", [](State& state, const JavaArguments&) { return state.CreateAd("Prestitial"); });
    // Argument 1 names the slot. It is kept under the ad's hash because showRewardedAd isn't read
    // for a slot, yet the credit message at the end has to name it.
    define("createRewardedAd", [](State& state, const JavaArguments& arguments) {
        JavaValue ad = state.CreateAd("Rewarded");
        state.RewardedSlots[static_cast<std::int32_t>(ad.AsObject()->Call("hashCode").AsInt())] =
            arguments.size() > 1 ? arguments[1].AsString() : std::string();
        return ad;
    });
    // Puts the message name together: "Rewarded" with true gives "OnRewardedAdLoaded",
    // "Prestitial" with false gives "OnPrestitialAdFailedToLoad".
    const auto loaded = [](std::string kind, bool loads) {
        return std::string("On") + kind + (loads ? "AdLoaded" : "AdFailedToLoad");
    };
    // Reports the load at once, within the call. The hash is sent as a JSON string, not as a
    // number.
    define("precacheInterstitialAd", [loaded](State& state, const JavaArguments& arguments) {
        State::Send(loaded("Interstitial", true), R"({"objectHashCode":")" +
                                                      std::to_string(state.HashOf(arguments, 0)) +
                                                      R"(","adCreativeType":"video"})");
        return JavaValue();
    });
    // Follows the same PrestitialLoads as isPrestitialAdAvailable, so the message and that answer
    // agree as long as the script isn't changed in between.
    define("precachePrestitialAd", [loaded](State& state, const JavaArguments& arguments) {
        State::Send(loaded("Prestitial", state.PrestitialLoads),
                    R"({"objectHashCode":")" + std::to_string(state.HashOf(arguments, 0)) + "\"}");
        return JavaValue();
    });
    define("precacheRewardedAd", [loaded](State& state, const JavaArguments& arguments) {
        // The impression id is made from the hash, "imp-1002" for ad 1002. showRewardedAd builds
        // it the same way, and the two must stay alike for an impression to keep one id from load
        // to credit.
        State::Send(loaded("Rewarded", true), R"({"objectHashCode":")" + std::to_string(state.HashOf(arguments, 0)) +
                                                  R"(","impressionId":"imp-)" +
                                                  std::to_string(state.HashOf(arguments, 0)) + "\"}");
        return JavaValue();
    });
    // True whether or not the ad was precached; only the prestitial ad's availability can be
    // scripted.
    define("isInterstitialAdAvailable", [](State&, const JavaArguments&) { return JavaValue(true); });
    define("isPrestitialAdAvailable",
           [](State& state, const JavaArguments&) { return JavaValue(state.PrestitialLoads); });
    define("isRewardedAdAvailable", [](State&, const JavaArguments&) { return JavaValue(true); });
    define("showInterstitialAd", [](State& state, const JavaArguments& arguments) {
        const std::string hash = std::to_string(state.HashOf(arguments, 0));
        const std::string surface = arguments.size() > 1 ? arguments[1].AsString() : std::string();
        const std::string json = R"({"objectHashCode":")" + hash + R"(","surfaceName":")" + surface + "\"}";
        // Goes out before Present, which without a screen sends the dismissal straight away; the
        // other order would report the ad closed before it was shown.
        State::Send("OnInterstitialAdDisplayed", json);
        state.Present({.Rewarded = false, .Surface = surface},
                      [json](State&, bool) { State::Send("OnInterstitialAdDismissed", json); });
        return JavaValue();
    });
    // Sends the displayed message, waits for the ad to close, then sends the dismissal and, for a
    // watched ad, the credit. Ad 1002 on surface "lobby", watched to the end, gives
    // "1002:lobby:imp-1002", then "1002:1:lobby:imp-1002", then the credit's JSON. The surface is
    // argument 2 here, but argument 1 for an interstitial.
    define("showRewardedAd", [](State& state, const JavaArguments& arguments) {
        const std::string hash = std::to_string(state.HashOf(arguments, 0));
        const std::string surface = arguments.size() > 2 ? arguments[2].AsString() : std::string();
        const std::string impression = "imp-" + hash;
        const std::string slot = state.RewardedSlots[state.HashOf(arguments, 0)];
        State::Send("OnRewardedAdDisplayed", hash + ":" + surface + ":" + impression);
        // Takes the State as `now` instead of capturing `state`, because with a screen the close
        // may come long after this call has returned.
        state.Present({.Rewarded = true, .Surface = surface}, [hash, surface, impression, slot](State& now, bool seen) {
            // Both the screen and the script must say that the ad was watched. The script is read
            // at the close, so a change made while the ad is open counts.
            const bool watched = seen && now.RewardedWatched;
            State::Send("OnRewardedAdDismissed", hash + ":" + (watched ? "1" : "0") + ":" + surface + ":" + impression);
            if (watched)
                State::Send("OnCreditAvailable", R"({"impressionId":")" + impression + R"(","slotName":")" + slot +
                                                     R"(","surfaceName":")" + surface +
                                                     R"(","rewardClaim":"claim","rewardClaimSignature":"sig"})");
        });
        return JavaValue();
    });
    // Argument 1 is the impression id, which is sent back so that the game can tell which credit
    // the answer is for. Any id is accepted; the outcome depends on CreditFailure alone.
    define("validateCredit", [](State& state, const JavaArguments& arguments) {
        const std::string impression = arguments.size() > 1 ? arguments[1].AsString() : std::string();
        if (state.CreditFailure)
            State::Send("OnValidationFailure", R"({"impressionId":")" + impression + R"(","errorCode":")" +
                                                   *state.CreditFailure + R"(","errorMsg":"refused"})");
        else
            State::Send("OnValidationSuccess",
                        R"({"impressionId":")" + impression +
                            R"(","reward":{"type":"chips","value":"100","validity":"v1","validitySignature":"vs"}})");
        return JavaValue();
    });
    define("notifyCreditProcessed", nullptr);

    for (const std::string_view className :
         {"UserContext", "DravexContext", "MediatorContext", "ZuvaContext", "ClientConfigOptions"}) {
        JavaObject& configuration = bridge.DefineClass("com.corvane.sdk.mobileads.config." + std::string(className));
        // Defines the constructor, so creating one of these classes yields an object from
        // MakeObject with its own hash and recorded setters. After the plug-in is gone it yields
        // null.
        configuration.DefineMethod(
            std::string(JavaObject::Constructor), [weak, className](const JavaArguments& arguments) {
                const auto state = weak.lock();
                if (!state)
                    return JavaValue();
                auto object = state->MakeObject(std::string(className));
                // The object comes first because its hash is part of the target, as in
                // "UserContext#1001". The method is recorded as "<init>", the name to pass to
                // FailCalls to make these constructors throw.
                state->Record(std::string(className) + "#" + std::to_string(object->Call("hashCode").AsInt()), "<init>",
                              arguments);
                return JavaValue(object);
            });
    }
}

// Takes effect at the next "start"; a mediator message already sent is not repeated.
void AdsSdkPlugin::ScriptMediatorInitialization(std::optional<bool> succeeds)
{
    _state->MediatorInitializes = succeeds;
}

void AdsSdkPlugin::ScriptSessionStart(bool succeeds)
{
    _state->SessionStarts = succeeds;
}

// Replaces the outcomes still waiting rather than adding to them; an empty list goes back to every
// fetch succeeding.
void AdsSdkPlugin::ScriptAuthSessions(std::vector<bool> outcomes)
{
    _state->AuthSessions.assign(outcomes.begin(), outcomes.end());
}

void AdsSdkPlugin::ScriptPrestitialLoads(bool loads)
{
    _state->PrestitialLoads = loads;
}

// False makes a rewarded ad close as unwatched, without a credit, even when no screen is set. It
// also applies to an ad that is open now.
void AdsSdkPlugin::ScriptRewardedWatched(bool watched)
{
    _state->RewardedWatched = watched;
}

void AdsSdkPlugin::ScriptCreditValidation(std::optional<std::string> failureCode)
{
    _state->CreditFailure = std::move(failureCode);
}

void AdsSdkPlugin::ScriptAdaptiveBanners(bool enabled)
{
    _state->AdaptiveBanners = enabled;
}

// Ads shown from now on stay open until the screen calls back. An empty `screen` goes back to
// closing them at once.
void AdsSdkPlugin::ShowAdsOn(StandInAdScreen screen)
{
    _state->Screen = std::move(screen);
}

// Lasts for the life of the plug-in, as nothing here takes a name out again. Several calls add up,
// and ClearCalls doesn't undo them.
void AdsSdkPlugin::FailCalls(std::string method)
{
    _state->Failing.insert(std::move(method));
}

// Sends a message of the caller's choosing to the game, outside any SDK call; nothing is recorded
// and no state changes.
void AdsSdkPlugin::Send(std::string handler, std::string text) const
{
    State::Send(std::move(handler), std::move(text));
}

// A reference to the live list: it grows with further calls and ClearCalls empties it, so
// references to its elements don't last across either.
const std::vector<AdsSdkCall>& AdsSdkPlugin::Calls() const
{
    return _state->Calls;
}

// Copies the matching calls in the order they were made. Only the method name is compared, so
// calls on different objects come back together, told apart by their target.
std::vector<AdsSdkCall> AdsSdkPlugin::CallsOf(std::string_view method) const
{
    std::vector<AdsSdkCall> calls;
    for (const AdsSdkCall& call : _state->Calls)
        if (call.Method == method)
            calls.push_back(call);
    return calls;
}

// Forgets the calls alone; hashes, token numbers, scripted outcomes and failing methods carry on.
void AdsSdkPlugin::ClearCalls()
{
    _state->Calls.clear();
}

// Empty until a fetch has succeeded.
std::string AdsSdkPlugin::LastAuthToken() const
{
    return _state->LastToken;
}

} // namespace Sandbox
