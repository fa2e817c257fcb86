#pragma once

#include "Runtime/Object.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Ads {

class AdsRunnerBase;

/// The native ad classes that callbacks are routed to.
enum class NativeAdClass {
    Banner,
    Interstitial,
    Prestitial,
    Rewarded,
    DynamicAdPlacement,
    CustomContentLoader,
    Credit
};

/// How a class takes a callback: its JSON message, its separated text, or (credits) a validation payload.
enum class NativeMessageForm { Json, Text, WithParameter };

/// Takes every callback of the native ads SDK, by handler name, and hands its text to the ad class concerned or to
/// the runner. One receiver per run of the app, made by the first runner that starts; later runners are not attached.
/// A callback whose handling fails is logged and dropped, so that one malformed text never stops the others.
class NativeMessageReceiver
{
public:
    using Dispatcher = std::function<void(const std::optional<std::string>& text, int type)>;

    /// Registers the receiver for `runner` unless one exists.
    static void Create(AdsRunnerBase& runner);
    /// How one ad class takes callbacks of one form; replaces the earlier dispatcher.
    static void SetAdDispatcher(NativeAdClass adClass, NativeMessageForm form, Dispatcher dispatcher);
    /// The names of the SDK's callbacks, in a fixed order.
    static std::vector<std::string_view> HandlerNames();
    /// Delivers one callback as the engine would; unknown handlers are ignored.
    static void Deliver(std::string_view handler, const std::optional<std::string>& text);
};

} // namespace Corvane::Ads
