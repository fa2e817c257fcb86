#pragma once

#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaValue.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sandbox {

/// One call that the game made into the stand-in ads SDK.
struct AdsSdkCall
{
    /// "NovumHelper" for the SDK class, else the class and hash of the object called, as "UserContext#1001".
    std::string Target;
    std::string Method;
    Platform::JavaArguments Arguments;
};

/// A full-screen advertisement that the stand-in puts on the screen: a rewarded one or an interstitial, and the
/// surface that the game named for it.
struct StandInAdShow
{
    bool Rewarded = false;
    std::string Surface;
};

/// Shows a stand-in advertisement to the person at the screen and calls `closed` once, when they close it, with
/// whether they watched it to the end.
using StandInAdScreen = std::function<void(const StandInAdShow& ad, std::function<void(bool watched)> closed)>;

/// The stand-in of the native ads SDK: defines its helper class and its configuration classes on the Java bridge,
/// records every call, and answers through the native callback receiver in a later frame, never inside the call.
/// By default the start succeeds, the auth session is fetched, full-screen ads load and show, a rewarded show is
/// watched to the end and its credit validates, and no prestitial loads. Tests script other outcomes and can send any
/// callback text as a misbehaving SDK would. Without a screen a show is over at once; with one (`ShowAdsOn`) it is
/// dismissed when the person closes it.
class AdsSdkPlugin
{
public:
    static constexpr std::string_view ReceiverObject = "CorvaneMobileAdsObject";

    AdsSdkPlugin();

    /// Defines the classes; each object made from them answers for this plug-in.
    void Define(Platform::JavaBridge& bridge);

    /// How the mediator reports its initialisation after `start`; none sends no notice at all.
    void ScriptMediatorInitialization(std::optional<bool> succeeds);
    /// Whether the session start before it succeeds.
    void ScriptSessionStart(bool succeeds);
    /// How the next auth-session fetches answer, in order; once used up every fetch succeeds.
    void ScriptAuthSessions(std::vector<bool> outcomes);
    void ScriptPrestitialLoads(bool loads);
    /// Whether the player watches the next rewarded shows to the end: then the dismissal reports the credit and the
    /// credit is announced after it; a skipped show reports none. Watched by default.
    void ScriptRewardedWatched(bool watched);
    /// How credit validations answer: none succeeds with a reward of "chips" worth "100", a code fails with it.
    void ScriptCreditValidation(std::optional<std::string> failureCode);
    /// Whether the SDK lays banners out adaptively, as wide as the screen. Not by default.
    void ScriptAdaptiveBanners(bool enabled);
    /// Makes every later call of the method throw, as a failing SDK would.
    void FailCalls(std::string method);
    /// Where full-screen shows appear from now on; an empty screen ends each show at once again.
    void ShowAdsOn(StandInAdScreen screen);
    /// Sends a callback text to the receiver, delivered in a later frame.
    void Send(std::string handler, std::string text) const;

    const std::vector<AdsSdkCall>& Calls() const;
    std::vector<AdsSdkCall> CallsOf(std::string_view method) const;
    void ClearCalls();
    /// The token that the last successful auth-session fetch reported.
    std::string LastAuthToken() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace Sandbox
