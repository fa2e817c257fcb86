#include "Packages/CorvaneAds/Engine/UniZuvaNativeMessageReceiver.h"

#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Platform/Java/NativeMessages.h"
#include "Runtime/Console.h"
#include "Runtime/Exception.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <map>

namespace Corvane::Ads {

namespace {

using Route = UniZuvaNativeMessageReceiver::Route;

struct UniZuvaReceiverState
{
    bool CreatedMessageReceiver = false;
    std::map<Route, UniZuvaNativeMessageReceiver::RouteHandler> Routes;
};

UniZuvaReceiverState& State()
{
    return RunScoped<UniZuvaReceiverState>();
}

struct HandlerEntry
{
    std::string_view Name;
    Route Target;
    std::int32_t Kind;
};

// The kinds are those of the class that each route reaches.
constexpr HandlerEntry Handlers[] = {
    {"OnCreativeAdapterAdLoaded", Route::CreativeEvents, 0},
    {"OnCreativeAdapterAdFailedToLoad", Route::CreativeEvents, 1},
    {"OnCreativeAdapterRequestClose", Route::CreativeEvents, 2},
    {"OnCreativeAdapterIncentivizedAdCredit", Route::CreativeEvents, 3},
    {"OnCreativeAdapterAdClicked", Route::CreativeEvents, 4},
    {"OnCreativeAdapterAdResized", Route::CreativeEvents, 5},
    {"OnCreativeAdapterAdCollapsed", Route::CreativeEvents, 6},
    {"OnCreativeAdapterSetCloseAllowed", Route::CreativeEvents, 7},
    {"OnCreativeAdapterRestartCloseDelay", Route::CreativeEvents, 8},
    {"OnCreativeAdapterPauseCloseDelay", Route::CreativeEvents, 9},
    {"OnCreativeAdapterResumeCloseDelay", Route::CreativeEvents, 10},
    {"OnVerifyRewardGrant", Route::RemoteServiceEvents, 0},
    {"OnReportServiceReport", Route::ReportEvents, 0},
    {"OnReportServiceReportClick", Route::ReportEvents, 1},
    {"OnReportServiceReportStop", Route::ReportEvents, 2},
    {"OnReportServiceReportQuartile", Route::ReportEvents, 3},
    {"OnReportServiceReportConsent", Route::ReportEvents, 4},
    {"OnIncentivizedCreditUpdate", Route::ReportEvents, 5},
    {"OnAdContainerCreated", Route::ContainerEvents, 0},
    {"OnAdContainerDestroyed", Route::ContainerEvents, 1},
    {"OnAdContainerVisible", Route::ContainerEvents, 2},
    {"OnUserRequestedClose", Route::ContainerEvents, 3},
    {"OnConfirmationDialogPositiveButton", Route::ConfirmationDialog, 0},
    {"OnConfirmationDialogNegativeButton", Route::ConfirmationDialog, 1},
};

const HandlerEntry* FindHandler(std::string_view name)
{
    const auto found = std::ranges::find(Handlers, name, &HandlerEntry::Name);
    return found == std::end(Handlers) ? nullptr : &*found;
}

/// False when the message names its object by a "hashCode" that is no 32-bit decimal number, which no object can
/// have. A message that is no JSON object, or has no "hashCode", is left for the route to judge.
bool NamesAnObjectPlausibly(const std::string& text)
{
    Core::VariantMap json;
    try {
        json = JsonFields::ParseObject(text);
    } catch (const std::exception&) {
        return true;
    }
    try {
        NativeHandle::CreateWithNativeMessage(JsonFields::Text(json, UniZuvaNativeMessageReceiver::HASH_CODE_KEY));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool UniZuvaNativeMessageReceiver::Created()
{
    return State().CreatedMessageReceiver;
}

void UniZuvaNativeMessageReceiver::Create()
{
    UniZuvaReceiverState& state = State();
    if (state.CreatedMessageReceiver)
        return;
    state.CreatedMessageReceiver = true;
    for (const HandlerEntry& handler : Handlers)
        Platform::NativeMessages::Register(std::string(UniZuvaNativeInterface::NativeMessageReceiverObjectName),
                                           std::string(handler.Name),
                                           [name = handler.Name](const std::string& text) { Deliver(name, text); });
}

std::vector<std::string_view> UniZuvaNativeMessageReceiver::HandlerNames()
{
    std::vector<std::string_view> names;
    for (const HandlerEntry& handler : Handlers)
        names.push_back(handler.Name);
    return names;
}

void UniZuvaNativeMessageReceiver::SetRoute(Route route, RouteHandler handler)
{
    State().Routes[route] = std::move(handler);
}

std::string_view UniZuvaNativeMessageReceiver::HandleNotFoundWarning(Route route)
{
    switch (route) {
    case Route::CreativeEvents:
        return "NativeCreativeAdapter RaiseCreativeEventForNativeMessage() Native MRAIDCreativeAdapter handle not found.";
    case Route::ReportEvents:
        return "NativeCreativeAdapter RaiseReportServiceEventForNativeMessage() Native MRAIDCreativeAdapter handle not "
               "found.";
    case Route::RemoteServiceEvents:
        return "NativeCreativeAdapter RaiseRemoteServiceEventForNativeMessage() Native MRAIDCreativeAdapter handle not "
               "found.";
    case Route::ContainerEvents:
        return "InterstitialAdContainer: RaiseEventForNativeMessage() Native AdContainer handle not found.";
    case Route::ConfirmationDialog:
        return "PlatformConfirmationDialog RaiseEventForNativeMessage() Native confirmation dialog handle not found.";
    }
    return {};
}

void UniZuvaNativeMessageReceiver::Deliver(std::string_view handler, const std::string& text)
{
    const HandlerEntry* entry = FindHandler(handler);
    if (entry == nullptr)
        return;
    const auto route = State().Routes.find(entry->Target);
    if (route == State().Routes.end() || !route->second || !NamesAnObjectPlausibly(text)) {
        Console::Warning(std::string(HandleNotFoundWarning(entry->Target)));
        return;
    }
    // The handler may replace the route while it runs.
    const RouteHandler deliver = route->second;
    try {
        deliver(text, entry->Kind);
    } catch (const std::exception& exception) {
        Console::Warning("UniZuvaNativeMessageReceiver: dropped the " + std::string(handler) +
                         " callback: " + exception.what());
    }
}

} // namespace Corvane::Ads
