/*
 * Wraps a Java helper class in static calls for device information, creative adapters, containers
 * and dialogs. A public call that reaches Java first runs EnsureSetUp, which creates the message
 * receiver, looks up the helper class and initialises it once. Arguments then go through
 * CallStatic, and the answers are converted to texts, handles or flags. Java exceptions end here
 * as warnings, so callers see none, a zero handle or false instead of an exception.
 */
#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"

#include "Packages/CorvaneAds/Engine/UniZuvaNativeMessageReceiver.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaException.h"
#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"
#include "Platform/Java/NativeMessages.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <map>

namespace Corvane::Ads {

namespace {

using Route = UniZuvaNativeMessageReceiver::Route;

// NovumHelper is a borrowed pointer to the class object that the bridge hands out. It stays null
// when there is no bridge or no such class, and calls then do nothing.
struct CompanionState
{
    bool SetUp = false;
    const Platform::JavaObject* NovumHelper = nullptr;
};

CompanionState& State()
{
    return RunScoped<CompanionState>();
}

} // namespace

void UniZuvaNativeInterface::EnsureSetUp()
{
    CompanionState& state = State();
    if (state.SetUp)
        return;
    // Set before the work, so a nested call returns at once, and a set-up that finds no helper is
    // not tried again.
    state.SetUp = true;
    // The receiver is created before the helper is initialised, so it is already there for
    // messages that initialisation may send.
    UniZuvaNativeMessageReceiver::Create();
    const auto bridge = Platform::Find<Platform::JavaBridge>();
    if (bridge && bridge->HasClass(NovumHelperClass))
        state.NovumHelper = &bridge->Class(NovumHelperClass);
    CallStatic(InitializeMethod, {Activity()});
}

// Does not set anything up itself, since EnsureSetUp calls it too; other callers must run
// EnsureSetUp first. A missing helper gives an empty value silently, while a Java exception also
// logs a warning.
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

// Looked up afresh for each call instead of being cached, because Android can replace the current
// activity while the process lives.
Platform::JavaValue UniZuvaNativeInterface::Activity()
{
    const auto bridge = Platform::Find<Platform::JavaBridge>();
    return bridge ? Platform::JavaValue(bridge->CurrentActivity) : Platform::JavaValue();
}

namespace {

// The conversion can throw after the call itself has succeeded, outside the try block in
// CallStatic, so it needs its own. A null answer is an ordinary none and logs nothing.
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

// Turns a null answer, or one that is not an object, into the zero handle, so callers can pass the
// result on and let the HasObject checks drop it.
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

// Shared path for calls whose only argument is the handle's object. Set-up runs even when the
// handle is empty, but the Java method is then skipped.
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
    // Without line item JSON there is nothing to build from, so Java is not asked and the caller
    // gets the same zero handle as after a failed call.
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
    // Unlike the calls made through CallWithObject, loading also needs the activity, which goes
    // first in the argument list.
    if (adapter.HasObject())
        CallStatic(LoadAdCreativeAdapterMethod, {Activity(), Platform::JavaValue(adapter.NativeObject())});
}

void UniZuvaNativeInterface::ShowAdCreativeAdapter(const NativeHandle& adapter, const NativeHandle& container)
{
    EnsureSetUp();
    // Both handles must hold an object; with only one of them nothing is shown and nothing is
    // logged.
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

// False covers every case without an answer: no object in the handle, no helper, a Java exception,
// or a value that is not a boolean. A caller cannot tell these from a real false.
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

// The second handle is accepted but not passed on; Java gets the adapter alone.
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

// Only creates the dialog. The returned handle has to be kept, because showing and dismissing it
// both need its object.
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

// Showing a progress dialog returns no handle, so the dismissal carries no argument either and it
// is left to the Java side to know which dialog is meant.
void UniZuvaNativeInterface::DismissProgressDialog()
{
    EnsureSetUp();
    CallStatic(DismissProgressDialogMethod, {});
}

// Makes a handle from a message's hash code instead of from a Java object. It makes no Java call,
// so it needs no set-up; a null message or one without the hash field warns and gives the zero
// handle.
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
    return UniZuvaNativeMessageReceiver::Created();
}

} // namespace Corvane::Ads
