#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"

#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/NativeMessages.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <map>

namespace Corvane::Ads {

namespace {

using Route = UniZuvaNativeMessageReceiver::Route;

struct CompanionState
{
    bool SetUp = false;
    bool CreatedMessageReceiver = false;
    const Platform::JavaObject* NovumHelper = nullptr;
    std::map<Route, UniZuvaNativeMessageReceiver::RouteHandler> Routes;
};

CompanionState& State()
{
    return RunScoped<CompanionState>();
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

void UniZuvaNativeInterface::EnsureSetUp()
{
    CompanionState& state = State();
    if (state.SetUp)
        return;
    state.SetUp = true;
    UniZuvaNativeMessageReceiver::Create();
    const auto bridge = Platform::Find<Platform::JavaBridge>();
    if (bridge && bridge->HasClass(NovumHelperClass))
        state.NovumHelper = &bridge->Class(NovumHelperClass);
    CallStatic(InitializeMethod, {Activity()});
}

Platform::JavaValue UniZuvaNativeInterface::CallStatic(std::string_view method,
                                                       const Platform::JavaArguments& arguments)
{
    const Platform::JavaObject* helper = State().NovumHelper;
    if (!helper)
        return {};
    try {
        return helper->Call(method, arguments);
    } catch (const Platform::JavaException& exception) {
        Console::Warning(std::string("UniZuvaNativeInterface Error occurred in CallStatic: ") + exception.what());
        return {};
    }
}

Platform::JavaValue UniZuvaNativeInterface::Activity()
{
    const auto bridge = Platform::Find<Platform::JavaBridge>();
    return bridge ? Platform::JavaValue(bridge->CurrentActivity) : Platform::JavaValue();
}

namespace {

std::optional<std::string> TextOf(const Platform::JavaValue& value)
{
    if (value.IsNull())
        return std::nullopt;
    try {
        return value.AsString();
    } catch (const Platform::JavaException& exception) {
        Console::Warning(std::string("UniZuvaNativeInterface Error occurred in CallStatic<T>: ") + exception.what());
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> UniZuvaNativeInterface::GetDeviceInfo()
{
    EnsureSetUp();
    return TextOf(CallStatic(GetDeviceInfoMethod, {Activity()}));
}

std::optional<std::string> UniZuvaNativeInterface::GetNativePendingCredits()
{
    EnsureSetUp();
    return TextOf(CallStatic(GetPendingCreditsMethod, {Activity()}));
}

NativeHandle UniZuvaNativeInterface::HandleOf(const Platform::JavaValue& value)
{
    if (value.IsNull())
        return NativeHandle::Zero();
    try {
        return NativeHandle(value.AsObject());
    } catch (const Platform::JavaException& exception) {
        Console::Warning(std::string("UniZuvaNativeInterface Error occurred in CallStatic<T>: ") + exception.what());
        return NativeHandle::Zero();
    }
}

void UniZuvaNativeInterface::CallWithObject(std::string_view method, const NativeHandle& handle)
{
    EnsureSetUp();
    if (handle.HasObject())
        CallStatic(method, {Platform::JavaValue(handle.NativeObject())});
}

NativeHandle UniZuvaNativeInterface::CreateMraidCreativeAdapter(const std::optional<std::string>& lineItemJson,
                                                                std::string_view richPlacementType)
{
    EnsureSetUp();
    if (!lineItemJson)
        return NativeHandle::Zero();
    return HandleOf(
        CallStatic(CreateMraidCreativeAdapterMethod, {Activity(), *lineItemJson, std::string(richPlacementType)}));
}

NativeHandle UniZuvaNativeInterface::CreateImageCreativeAdapter(const std::optional<std::string>& lineItemJson,
                                                                std::string_view imagePlacementType)
{
    EnsureSetUp();
    if (!lineItemJson)
        return NativeHandle::Zero();
    return HandleOf(
        CallStatic(CreateImageCreativeAdapterMethod, {Activity(), *lineItemJson, std::string(imagePlacementType)}));
}

void UniZuvaNativeInterface::LoadAdCreativeAdapter(const NativeHandle& adapter)
{
    EnsureSetUp();
    if (adapter.HasObject())
        CallStatic(LoadAdCreativeAdapterMethod, {Activity(), Platform::JavaValue(adapter.NativeObject())});
}

void UniZuvaNativeInterface::ShowAdCreativeAdapter(const NativeHandle& adapter, const NativeHandle& container)
{
    EnsureSetUp();
    if (adapter.HasObject() && container.HasObject())
        CallStatic(ShowAdCreativeAdapterMethod,
                   {Platform::JavaValue(adapter.NativeObject()), Platform::JavaValue(container.NativeObject())});
}

void UniZuvaNativeInterface::IsCloseAllowedUpdateCreativeAdapter(const NativeHandle& adapter, bool allowed)
{
    EnsureSetUp();
    if (adapter.HasObject())
        CallStatic(IsCloseAllowedUpdateCreativeAdapterMethod, {Platform::JavaValue(adapter.NativeObject()), allowed});
}

bool UniZuvaNativeInterface::IsAdTranslucentCreativeAdapter(const NativeHandle& adapter)
{
    EnsureSetUp();
    if (!adapter.HasObject())
        return false;
    const Platform::JavaValue value =
        CallStatic(IsAdTranslucentCreativeAdapterMethod, {Platform::JavaValue(adapter.NativeObject())});
    if (value.IsNull())
        return false;
    try {
        return value.AsBool();
    } catch (const Platform::JavaException& exception) {
        Console::Warning(std::string("UniZuvaNativeInterface Error occurred in CallStatic<T>: ") + exception.what());
        return false;
    }
}

void UniZuvaNativeInterface::OnAdVisibleCreativeAdapter(const NativeHandle& adapter)
{
    CallWithObject(OnAdVisibleCreativeAdapterMethod, adapter);
}

void UniZuvaNativeInterface::OnAdHiddenCreativeAdapter(const NativeHandle& adapter)
{
    CallWithObject(OnAdHiddenCreativeAdapterMethod, adapter);
}

void UniZuvaNativeInterface::OnCloseAllowedChangedCreativeAdapter(const NativeHandle& adapter, const NativeHandle&)
{
    CallWithObject(OnCloseAllowedChangedCreativeAdapterMethod, adapter);
}

void UniZuvaNativeInterface::RequestCloseCreativeAdapter(const NativeHandle& adapter)
{
    CallWithObject(RequestCloseCreativeAdapterMethod, adapter);
}

void UniZuvaNativeInterface::DestroyAdCreativeAdapter(const NativeHandle& adapter)
{
    CallWithObject(DestroyAdCreativeAdapterMethod, adapter);
}

NativeHandle UniZuvaNativeInterface::CreateInterstitialAdContainer()
{
    EnsureSetUp();
    return HandleOf(CallStatic(CreateInterstitialAdContainerMethod, {Activity()}));
}

void UniZuvaNativeInterface::CloseAdContainer(const NativeHandle& container)
{
    CallWithObject(CloseAdContainerMethod, container);
}

NativeHandle UniZuvaNativeInterface::CreateConfirmationDialog(const std::string& message, const std::string& positive,
                                                              const std::string& negative)
{
    EnsureSetUp();
    return HandleOf(CallStatic(CreateConfirmationDialogMethod, {Activity(), message, positive, negative}));
}

void UniZuvaNativeInterface::ShowConfirmationDialog(const NativeHandle& dialog)
{
    CallWithObject(ShowConfirmationDialogMethod, dialog);
}

void UniZuvaNativeInterface::DismissConfirmationDialog(const NativeHandle& dialog)
{
    CallWithObject(DismissConfirmationDialogMethod, dialog);
}

void UniZuvaNativeInterface::ShowProgressDialog(const std::string& message)
{
    EnsureSetUp();
    CallStatic(ShowProgressDialogMethod, {Activity(), message});
}

void UniZuvaNativeInterface::DismissProgressDialog()
{
    EnsureSetUp();
    CallStatic(DismissProgressDialogMethod, {});
}

NativeHandle UniZuvaNativeInterface::GetNativeHandle(const Core::VariantMap* json)
{
    if (json == nullptr) {
        Console::Warning("UniZuvaNativeInterface GetNativeHandle() Json is null.");
        return NativeHandle::Zero();
    }
    const std::optional<std::string> hash = JsonFields::Text(*json, UniZuvaNativeMessageReceiver::HASH_CODE_KEY);
    if (!hash) {
        Console::Warning("UniZuvaNativeInterface GetNativeHandle() No hashcode found.");
        return NativeHandle::Zero();
    }
    return NativeHandle::CreateWithNativeMessage(hash);
}

bool UniZuvaNativeInterface::CreatedMessageReceiver()
{
    return State().CreatedMessageReceiver;
}

void UniZuvaNativeMessageReceiver::Create()
{
    CompanionState& state = State();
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
