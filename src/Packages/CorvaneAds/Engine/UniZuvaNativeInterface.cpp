#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"

#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/NativeMessages.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

#include <algorithm>

namespace Corvane::Ads {

namespace {

struct CompanionState
{
    bool SetUp = false;
    bool CreatedMessageReceiver = false;
    const Platform::JavaObject* NovumHelper = nullptr;
};

CompanionState& State()
{
    return RunScoped<CompanionState>();
}

constexpr std::string_view Handlers[] = {
    "OnCreativeAdapterAdLoaded",
    "OnCreativeAdapterAdFailedToLoad",
    "OnCreativeAdapterRequestClose",
    "OnCreativeAdapterIncentivizedAdCredit",
    "OnCreativeAdapterAdClicked",
    "OnCreativeAdapterAdResized",
    "OnCreativeAdapterAdCollapsed",
    "OnCreativeAdapterSetCloseAllowed",
    "OnCreativeAdapterRestartCloseDelay",
    "OnCreativeAdapterPauseCloseDelay",
    "OnCreativeAdapterResumeCloseDelay",
    "OnVerifyRewardGrant",
    "OnReportServiceReport",
    "OnReportServiceReportClick",
    "OnReportServiceReportStop",
    "OnReportServiceReportQuartile",
    "OnReportServiceReportConsent",
    "OnIncentivizedCreditUpdate",
    "OnAdContainerCreated",
    "OnAdContainerDestroyed",
    "OnAdContainerVisible",
    "OnUserRequestedClose",
    "OnConfirmationDialogPositiveButton",
    "OnConfirmationDialogNegativeButton",
};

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
    CallStatic(InitializeMethod, {bridge ? Platform::JavaValue(bridge->CurrentActivity) : Platform::JavaValue()});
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

std::optional<std::string> UniZuvaNativeInterface::GetDeviceInfo()
{
    EnsureSetUp();
    const auto bridge = Platform::Find<Platform::JavaBridge>();
    const Platform::JavaValue value = CallStatic(
        GetDeviceInfoMethod, {bridge ? Platform::JavaValue(bridge->CurrentActivity) : Platform::JavaValue()});
    if (value.IsNull())
        return std::nullopt;
    try {
        return value.AsString();
    } catch (const Platform::JavaException& exception) {
        Console::Warning(std::string("UniZuvaNativeInterface Error occurred in CallStatic<T>: ") + exception.what());
        return std::nullopt;
    }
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
    for (const std::string_view handler : Handlers)
        Platform::NativeMessages::Register(std::string(UniZuvaNativeInterface::NativeMessageReceiverObjectName),
                                           std::string(handler),
                                           [handler](const std::string& text) { Deliver(handler, text); });
}

std::vector<std::string_view> UniZuvaNativeMessageReceiver::HandlerNames()
{
    return {std::begin(Handlers), std::end(Handlers)};
}

void UniZuvaNativeMessageReceiver::Deliver(std::string_view handler, const std::string& text)
{
    if (std::ranges::find(Handlers, handler) == std::end(Handlers))
        return;
    try {
        const Core::VariantMap json = JsonFields::ParseObject(text);
        const NativeHandle handle = UniZuvaNativeInterface::GetNativeHandle(&json);
        // No object of the managed engine is ever registered here.
        Console::Warning("UniZuvaNativeMessageReceiver " + std::string(handler) + ": handle " +
                         std::to_string(handle.Hash()) + " not found.");
    } catch (const std::exception& exception) {
        Console::Warning("UniZuvaNativeMessageReceiver: dropped the " + std::string(handler) +
                         " callback: " + exception.what());
    }
}

} // namespace Corvane::Ads
