/*
 * Plays the Java side of the ad companion: calls on the helper class are recorded, may be made to
 * throw, and then act on one shared `State`. Objects are known by their hash code, which is the
 * key of the state's maps and the `hashCode` in the messages sent back. An ad usually passes
 * through creating an adapter, loading it, opening a container, showing the adapter in it and
 * closing the container. Scripted outcomes are read when a call arrives, so they can be set before
 * or after `Define`.
 */
#include "sandbox/Plugins/EngineCompanionPlugin.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaException.h"
#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"
#include "Platform/Java/NativeMessages.h"
#include "Runtime/Strings.h"

#include <functional>
#include <set>

namespace Sandbox {

using Platform::JavaArguments;
using Platform::JavaObject;
using Platform::JavaValue;

namespace {

// A `JavaException` on the way, as from an object without `hashCode`, becomes 0, which callers
// read as no object.
std::int32_t HashOfObject(const JavaValue& value)
{
    try {
        return static_cast<std::int32_t>(value.AsObject()->Call("hashCode").AsInt());
    } catch (const Platform::JavaException&) {
        return 0;
    }
}

/// The first object among the arguments, which names what the call is about.
std::int32_t SubjectOf(const JavaArguments& arguments, std::size_t first)
{
    // The starting index matters because any object with a non-zero hash ends the search. A method
    // whose leading argument is not the subject starts at 1 to pass over it.
    for (std::size_t index = first; index < arguments.size(); ++index)
        if (const std::int32_t hash = HashOfObject(arguments[index]); hash != 0)
            return hash;
    return 0;
}

// Hash 7001 with the field "failedMessage":"no fill" gives {"hashCode":"7001","failedMessage":"no
// fill"}. The hash is written as a string, and `moreFields` is inserted unescaped, so it must
// already be valid JSON members without a leading comma.
std::string AboutText(std::int32_t hash, std::string_view moreFields)
{
    std::string text = R"({"hashCode":")" + std::to_string(hash) + "\"";
    if (!moreFields.empty())
        text += "," + std::string(moreFields);
    return text + "}";
}

// What is remembered of a created adapter. The entry outlives the adapter's destruction, so that
// tests can still look up its line item.
struct Adapter
{
    std::string LineItemJson;
    // Stays 0 when the line item has no integer `id`, and becomes -1 when its text cannot be read.
    // Negative ids fail to load whatever the script says.
    std::int32_t LineItemId = 0;
    bool Rewarded = false;
    bool Destroyed = false;
};

} // namespace

// Owned by the plug-in through a shared pointer, so that the methods on the bridge can hold it
// weakly.
struct EngineCompanionPlugin::State : std::enable_shared_from_this<State>
{
    std::vector<CompanionCall> Calls;
    // The transparent comparison lets `Record` look up a `string_view` without building a string.
    std::set<std::string, std::less<>> Failing;
    std::map<std::int32_t, LoadOutcome> Loads;
    LoadOutcome DefaultLoad = LoadOutcome::Loads;
    bool RewardedWatched = true;
    std::optional<std::string> PendingCredits;
    std::optional<std::string> DeviceInfo;
    // Counts up across adapters, containers and dialogs, so no two of them share a hash. It must
    // not hand out 0, which means no object.
    int NextHash = 7001;
    std::map<std::int32_t, Adapter> Adapters;
    std::map<std::int32_t, bool> Containers; // open or closed
    std::set<std::int32_t> Dialogs;
    bool ProgressShown = false;

    // The call is stored before the throw, so a call made to fail still shows up in `Calls`. The
    // throw also comes before the method's answer runs, so a failing create leaves no adapter
    // behind.
    void Record(std::string_view method, const JavaArguments& arguments, std::int32_t hash)
    {
        Calls.push_back({std::string(method), arguments, hash});
        if (Failing.contains(method))
            throw Platform::JavaException("java.lang.IllegalStateException: " + std::string(method) + " failed");
    }

    static void Send(std::string handler, std::string text)
    {
        Platform::NativeMessages::Send(std::string(ReceiverObject), std::move(handler), std::move(text));
    }

    // The number is fixed in the method's capture, so the object gives the same hash on every call
    // and leads back to its map entry.
    std::shared_ptr<JavaObject> MakeObject()
    {
        const int hash = NextHash++;
        auto object = std::make_shared<JavaObject>();
        object->DefineMethod("hashCode", [hash](const JavaArguments&) { return JavaValue(hash); });
        return object;
    }

    // The line item's JSON is expected as the second argument. Without it the adapter keeps id 0
    // and is not rewarded, and loads like any other id.
    JavaValue CreateAdapter(const JavaArguments& arguments)
    {
        auto object = MakeObject();
        const auto hash = static_cast<std::int32_t>(object->Call("hashCode").AsInt());
        Adapter adapter;
        if (arguments.size() > 1 && !arguments[1].IsNull()) {
            adapter.LineItemJson = arguments[1].AsString();
            try {
                const Corvane::Core::Variant json = Corvane::Core::Json::Deserialize(adapter.LineItemJson);
                // Valid JSON that is no object is not an error here: the id stays 0 instead of
                // turning to -1.
                if (const auto* item = json.AsDictionary()) {
                    if (const auto* id = item->Find("id"); id && id->AsInteger())
                        adapter.LineItemId = static_cast<std::int32_t>(*id->AsInteger());
                    if (const auto* type = item->Find("type"); type && type->AsString())
                        adapter.Rewarded = Runtime::EqualsIgnoreCase(*type->AsString(), "Rewarded");
                }
            } catch (const std::exception&) {
                // A line item the companion cannot read still gets its object, and then fails to load.
                adapter.LineItemId = -1;
            }
        }
        Adapters[hash] = std::move(adapter);
        return JavaValue(object);
    }

    // A negative id fails first, then a script for the id decides, then the default. With the
    // default at `Loads` and id 42 scripted as `Fails`, 42 reports "no fill" while an unscripted
    // 43 reports loaded. An unknown or destroyed adapter gets no message, nor does an outcome that
    // is neither of these two.
    void Load(std::int32_t hash)
    {
        const auto found = Adapters.find(hash);
        if (found == Adapters.end() || found->second.Destroyed)
            return;
        const auto scripted = Loads.find(found->second.LineItemId);
        const LoadOutcome outcome = found->second.LineItemId < 0 ? LoadOutcome::Fails
                                    : scripted != Loads.end()    ? scripted->second
                                                                 : DefaultLoad;
        if (outcome == LoadOutcome::Loads)
            Send("OnCreativeAdapterAdLoaded", AboutText(hash, {}));
        else if (outcome == LoadOutcome::Fails)
            Send("OnCreativeAdapterAdFailedToLoad", AboutText(hash, R"("failedMessage":"no fill")"));
    }

    // Sends nothing unless the adapter is live and the container is open. The visible message
    // names the container and the credit message names the adapter, so the two hashes must not be
    // swapped. The credit follows the visible message, and needs both a rewarded line item and
    // `RewardedWatched`.
    void Show(std::int32_t adapterHash, std::int32_t containerHash)
    {
        const auto adapter = Adapters.find(adapterHash);
        const auto container = Containers.find(containerHash);
        if (adapter == Adapters.end() || adapter->second.Destroyed || container == Containers.end() ||
            !container->second)
            return;
        Send("OnAdContainerVisible", AboutText(containerHash, {}));
        if (adapter->second.Rewarded && RewardedWatched)
            Send("OnCreativeAdapterIncentivizedAdCredit", AboutText(adapterHash, {}));
    }
};

EngineCompanionPlugin::EngineCompanionPlugin() : _state(std::make_shared<State>()) {}

void EngineCompanionPlugin::Define(Platform::JavaBridge& bridge)
{
    // A strong pointer here would let the bridge's methods keep the state alive after the plug-in
    // is gone.
    const std::weak_ptr<State> weak = _state;
    JavaObject& helper = bridge.DefineClass(std::string(HelperClass));
    // Records the call and runs `answer` on the plug-in's state; a call after the plug-in is gone answers null.
    // `subjectFrom` is the first argument that may name the object called about.
    const auto define = [&helper, weak](std::string_view method, std::size_t subjectFrom,
                                        std::function<JavaValue(State&, const JavaArguments&, std::int32_t)> answer) {
        // `method` is captured as a view, not a copy, so names passed to `define` must live as
        // long as the bridge's methods. The literals below do.
        helper.DefineMethod(std::string(method), [weak, method, subjectFrom, answer](const JavaArguments& arguments) {
            const auto state = weak.lock();
            if (!state)
                return JavaValue();
            const std::int32_t subject = SubjectOf(arguments, subjectFrom);
            state->Record(method, arguments, subject);
            // A method defined with `nullptr` is still recorded and can still be made to fail; it
            // just answers null.
            return answer ? answer(*state, arguments, subject) : JavaValue();
        });
    };

    define("initialize", 1, nullptr);
    // With nothing scripted the answer is a Java null, which differs from an empty text.
    define("getDeviceInfo", 1, [](State& state, const JavaArguments&, std::int32_t) {
        return state.DeviceInfo ? JavaValue(*state.DeviceInfo) : JavaValue();
    });
    define("getPendingCredits", 1, [](State& state, const JavaArguments&, std::int32_t) {
        return state.PendingCredits ? JavaValue(*state.PendingCredits) : JavaValue();
    });
    // Both kinds are created alike; the recorded method name is what tells them apart.
    for (const std::string_view method : {"createMraidCreativeAdapter", "createImageCreativeAdapter"})
        define(method, 1, [](State& state, const JavaArguments& arguments, std::int32_t) {
            return state.CreateAdapter(arguments);
        });
    define("loadAdCreativeAdapter", 1, [](State& state, const JavaArguments&, std::int32_t adapter) {
        state.Load(adapter);
        return JavaValue();
    });
    // The adapter comes first and the container second. A missing container becomes 0, which
    // matches no entry, so nothing is shown.
    define("showAdCreativeAdapter", 0, [](State& state, const JavaArguments& arguments, std::int32_t adapter) {
        state.Show(adapter, arguments.size() > 1 ? HashOfObject(arguments[1]) : 0);
        return JavaValue();
    });
    define("isAdTranslucentCreativeAdapterMethod", 0,
           [](State&, const JavaArguments&, std::int32_t) { return JavaValue(false); });
    for (const std::string_view method : {"isCloseAllowedUpdateCreativeAdapter", "onAdVisibleCreativeAdapter",
                                          "onAdHiddenCreativeAdapter", "onCloseAllowedChangedCreativeAdapter"})
        define(method, 0, nullptr);
    // Passes the request on and changes no state: the container stays open until
    // `closeAdContainer` is called.
    define("requestCloseCreativeAdapter", 0, [](State& state, const JavaArguments&, std::int32_t adapter) {
        if (const auto found = state.Adapters.find(adapter); found != state.Adapters.end() && !found->second.Destroyed)
            State::Send("OnCreativeAdapterRequestClose", AboutText(adapter, {}));
        return JavaValue();
    });
    // Marked rather than erased, so `Adapters` still lists it while `Load` and `Show` ignore it.
    define("destroyAdCreativeAdapter", 0, [](State& state, const JavaArguments&, std::int32_t adapter) {
        if (const auto found = state.Adapters.find(adapter); found != state.Adapters.end())
            found->second.Destroyed = true;
        return JavaValue();
    });
    // The container is entered as open before its message is sent, and the message is sent before
    // the caller gets the object back.
    define("createInterstitialAdContainer", 1, [](State& state, const JavaArguments&, std::int32_t) {
        auto container = state.MakeObject();
        const auto hash = static_cast<std::int32_t>(container->Call("hashCode").AsInt());
        state.Containers[hash] = true;
        State::Send("OnAdContainerCreated", AboutText(hash, {}));
        return JavaValue(container);
    });
    // The check for an open container makes a second close silent, so its destruction is reported
    // once.
    define("closeAdContainer", 0, [](State& state, const JavaArguments&, std::int32_t container) {
        if (const auto found = state.Containers.find(container); found != state.Containers.end() && found->second) {
            found->second = false;
            State::Send("OnAdContainerDestroyed", AboutText(container, {}));
        }
        return JavaValue();
    });
    define("createConfirmationDialog", 1, [](State& state, const JavaArguments&, std::int32_t) {
        auto dialog = state.MakeObject();
        state.Dialogs.insert(static_cast<std::int32_t>(dialog->Call("hashCode").AsInt()));
        return JavaValue(dialog);
    });
    // Showing a dialog brings no answer by itself; a button press comes from `PressDialogButton`.
    for (const std::string_view method : {"showConfirmationDialog", "dismissConfirmationDialog"})
        define(method, 0, nullptr);
    define("showProgressDialog", 1, [](State& state, const JavaArguments&, std::int32_t) {
        state.ProgressShown = true;
        return JavaValue();
    });
    define("dismissProgressDialog", 0, [](State& state, const JavaArguments&, std::int32_t) {
        state.ProgressShown = false;
        return JavaValue();
    });
}

// Looked up at load time, so it also applies to adapters already created. A second script for the
// same id replaces the first.
void EngineCompanionPlugin::ScriptLoad(std::int32_t lineItemId, LoadOutcome outcome)
{
    _state->Loads[lineItemId] = outcome;
}

void EngineCompanionPlugin::ScriptDefaultLoad(LoadOutcome outcome)
{
    _state->DefaultLoad = outcome;
}

void EngineCompanionPlugin::ScriptRewardedWatched(bool watched)
{
    _state->RewardedWatched = watched;
}

void EngineCompanionPlugin::ScriptPendingCredits(std::optional<std::string> json)
{
    _state->PendingCredits = std::move(json);
}

void EngineCompanionPlugin::ScriptDeviceInfo(std::optional<std::string> json)
{
    _state->DeviceInfo = std::move(json);
}

// The name must match the Java method exactly. It keeps failing from then on, since nothing here
// takes a name out again.
void EngineCompanionPlugin::FailCalls(std::string method)
{
    _state->Failing.insert(std::move(method));
}

void EngineCompanionPlugin::Send(std::string handler, std::string text) const
{
    State::Send(std::move(handler), std::move(text));
}

void EngineCompanionPlugin::SendAbout(std::string handler, std::int32_t hash, std::string_view moreFields) const
{
    State::Send(std::move(handler), AboutText(hash, moreFields));
}

// Sends the message without looking the adapter up, unlike the Java method
// `requestCloseCreativeAdapter`, so a test can also name an unknown or destroyed one.
void EngineCompanionPlugin::RequestClose(std::int32_t adapterHash) const
{
    SendAbout("OnCreativeAdapterRequestClose", adapterHash);
}

// Reports the press and leaves the container open; closing it is up to the receiver.
void EngineCompanionPlugin::PressBack(std::int32_t containerHash) const
{
    SendAbout("OnUserRequestedClose", containerHash);
}

void EngineCompanionPlugin::PressDialogButton(std::int32_t dialogHash, bool positive) const
{
    SendAbout(positive ? "OnConfirmationDialogPositiveButton" : "OnConfirmationDialogNegativeButton", dialogHash);
}

// Refers to the live list, so a later call or `ClearCalls` can invalidate references to its
// elements. `CallsOf` returns copies.
const std::vector<CompanionCall>& EngineCompanionPlugin::Calls() const
{
    return _state->Calls;
}

std::vector<CompanionCall> EngineCompanionPlugin::CallsOf(std::string_view method) const
{
    std::vector<CompanionCall> calls;
    for (const CompanionCall& call : _state->Calls)
        if (call.Method == method)
            calls.push_back(call);
    return calls;
}

// Forgets the recorded calls alone; adapters, containers, scripts and failing names stay.
void EngineCompanionPlugin::ClearCalls()
{
    _state->Calls.clear();
}

// Includes destroyed adapters. The map is sorted by hash, which is also the order of creation.
std::map<std::int32_t, std::string> EngineCompanionPlugin::Adapters() const
{
    std::map<std::int32_t, std::string> adapters;
    for (const auto& [hash, adapter] : _state->Adapters)
        adapters.emplace(hash, adapter.LineItemJson);
    return adapters;
}

std::vector<std::int32_t> EngineCompanionPlugin::LiveAdapters() const
{
    std::vector<std::int32_t> live;
    for (const auto& [hash, adapter] : _state->Adapters)
        if (!adapter.Destroyed)
            live.push_back(hash);
    return live;
}

std::vector<std::int32_t> EngineCompanionPlugin::OpenContainers() const
{
    std::vector<std::int32_t> open;
    for (const auto& [hash, isOpen] : _state->Containers)
        if (isOpen)
            open.push_back(hash);
    return open;
}

bool EngineCompanionPlugin::ProgressDialogShown() const
{
    return _state->ProgressShown;
}

} // namespace Sandbox
