#pragma once

#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaValue.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sandbox {

/// One call that the game made into the stand-in companion of the managed ad engine.
struct CompanionCall
{
    std::string Method;
    Platform::JavaArguments Arguments;
    /// The hash of the companion object that the call is about (its first object argument); 0 for none.
    std::int32_t Hash = 0;
};

/// The stand-in of the managed ad engine's companion class on the Android side: it makes creative adapters,
/// full-screen containers and dialogs with distinct hash codes, records every call, and answers through the
/// "UniZuvaAdsObject" receiver in a later frame, never inside the call. By default a creative loads, a container
/// reports its creation when made and its destruction when closed (a second close and calls on destroyed objects
/// are tolerated), and a shown rewarded creative reports its credit. Tests script load outcomes by line item id and
/// press the buttons of the player.
class EngineCompanionPlugin
{
public:
    static constexpr std::string_view ReceiverObject = "UniZuvaAdsObject";
    static constexpr std::string_view HelperClass = "com.corvane.sdk.mobileads.novum.UniZuvaNovumHelper";

    enum class LoadOutcome : std::int32_t { Loads = 0, Fails = 1, NeverAnswers = 2 };

    EngineCompanionPlugin();

    /// Defines the companion class; every object it makes answers for this plug-in.
    void Define(Platform::JavaBridge& bridge);

    /// How loads of the line item answer; others load unless `ScriptDefaultLoad` says otherwise.
    void ScriptLoad(std::int32_t lineItemId, LoadOutcome outcome);
    void ScriptDefaultLoad(LoadOutcome outcome);
    /// Whether the player watches a shown rewarded creative to the end, which reports its credit. Watched by default.
    void ScriptRewardedWatched(bool watched);
    /// The text that "getPendingCredits" answers; none answers null.
    void ScriptPendingCredits(std::optional<std::string> json);
    void ScriptDeviceInfo(std::optional<std::string> json);
    /// Makes every later call of the method throw, as a failing companion would.
    void FailCalls(std::string method);

    /// Sends a callback text to the receiver, delivered in a later frame.
    void Send(std::string handler, std::string text) const;
    /// Sends a callback about the object of that hash, with more fields of a JSON object's body (`"a":1,"b":"x"`).
    void SendAbout(std::string handler, std::int32_t hash, std::string_view moreFields = {}) const;
    /// The player closes the creative of the adapter from inside it.
    void RequestClose(std::int32_t adapterHash) const;
    /// The player presses the back control of the container.
    void PressBack(std::int32_t containerHash) const;
    void PressDialogButton(std::int32_t dialogHash, bool positive) const;

    const std::vector<CompanionCall>& Calls() const;
    std::vector<CompanionCall> CallsOf(std::string_view method) const;
    void ClearCalls();
    /// The line item JSON of each adapter, by hash.
    std::map<std::int32_t, std::string> Adapters() const;
    /// The adapters made and not destroyed.
    std::vector<std::int32_t> LiveAdapters() const;
    /// The containers made and not closed.
    std::vector<std::int32_t> OpenContainers() const;
    bool ProgressDialogShown() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace Sandbox
