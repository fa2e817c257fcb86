#include "Packages/CorvaneAds/Formats/NativeDynamicAdPlacement.h"

#include "Packages/CorvaneAds/Formats/DynamicAdPlacement.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeAdMessage.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Runtime/Format.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads {

namespace {

struct PlacementRegistry
{
    WeakReferenceMap<NativeDynamicAdPlacement> Existing;
};

} // namespace

WeakReferenceMap<NativeDynamicAdPlacement>& NativeDynamicAdPlacement::ExistingDAPs()
{
    return RunScoped<PlacementRegistry>().Existing;
}

void NativeDynamicAdPlacement::RegisterCallbacks()
{
    NativeMessageReceiver::SetAdDispatcher(NativeAdClass::DynamicAdPlacement, NativeMessageForm::Text,
                                           &RaiseEventForNativeMessage);
    NativeMessageReceiver::SetAdDispatcher(NativeAdClass::DynamicAdPlacement, NativeMessageForm::Json,
                                           &RaiseEventForNativeJsonMessage);
}

NativeDynamicAdPlacement::NativeDynamicAdPlacement(OptionalText slotName, OptionalText surfaceName, int maxAdWidth,
                                                   int maxAdHeight) :
    DynamicAdPlacement(std::move(slotName), std::move(surfaceName))
{
    RegisterCallbacks();
    _handle = NativeInterface::CreateDAP(SlotName(), SurfaceName(), maxAdWidth, maxAdHeight);
    ExistingDAPs().Set(_handle, Self(this));
}

NativeDynamicAdPlacement::~NativeDynamicAdPlacement()
{
    if (!_disposed)
        AdLogger::Warning("Dispose() has not been called.  This DynamicAdPlacement object is leaking.");
}

void NativeDynamicAdPlacement::Dispose(bool)
{
    if (_disposed)
        return;
    NativeInterface::DestroyDAP(_handle);
    ExistingDAPs().Remove(_handle);
    _disposed = true;
}

void NativeDynamicAdPlacement::SetPosition(int x, int y, int width, int height)
{
    _x = x;
    _y = y;
    _width = width;
    _height = height;
}

void NativeDynamicAdPlacement::Precache()
{
    NativeInterface::PrecacheDAP(_handle);
}

void NativeDynamicAdPlacement::Show()
{
    AdLogger::Info(Format("show DAP icon surfaceName {0}, x {1} y {2} w {3} h {4}", SurfaceName().value_or(""), _x, _y,
                          _width, _height));
    NativeInterface::ShowDAPIcon(_handle, _x, _y, _width, _height);
}

void NativeDynamicAdPlacement::Hide()
{
    NativeInterface::HideDAPIcon(_handle);
}

void NativeDynamicAdPlacement::RaiseEventForNativeMessage(const OptionalText& message, int type)
{
    if (!message || message->empty()) {
        AdLogger::Warning("NativeDynamicAdPlacement RaiseEventForNativeMessage has invalid message");
        return;
    }
    const std::vector<std::string> fields = Runtime::Split(*message, ':');
    const std::shared_ptr<NativeDynamicAdPlacement> dap =
        ExistingDAPs().Get(NativeHandle::CreateWithNativeMessage(fields[0]));
    if (!dap) {
        AdLogger::Warning("RaiseEventForNativeMessage() DAP handle not found.");
        return;
    }
    using enum NativeMessageType;
    const auto messageType = static_cast<NativeMessageType>(type);
    if (messageType == DAPFailedMemoryThreshold) {
        if (fields.size() >= 3)
            dap->DAPFailedMemoryThreshold.Raise(*dap, DAPEventArgs(fields[1], fields[2]));
        return;
    }
    if (messageType == FullScreenAdDismissed) {
        if (fields.size() >= 3)
            dap->FullScreenAdDismissed.Raise(*dap, DAPEventArgs(fields[1], fields[2] == "1"));
        return;
    }
    Event<DynamicAdPlacement&, const DAPEventArgs&>* simple = nullptr;
    switch (messageType) {
    case DAPIconLoaded: simple = &dap->DAPIconLoaded; break;
    case DAPIconDisplayed: simple = &dap->DAPIconDisplayed; break;
    case DAPIconClicked: simple = &dap->DAPIconClicked; break;
    case DAPIconFailedToDisplay: simple = &dap->DAPIconFailedToDisplay; break;
    case FullScreenAdDisplayed: simple = &dap->FullScreenAdDisplayed; break;
    case FullScreenAdClicked: simple = &dap->FullScreenAdClicked; break;
    case FullScreenAdFailedToDisplay: simple = &dap->FullScreenAdFailedToDisplay; break;
    case FullScreenAdFailedToLoad: simple = &dap->FullScreenAdFailedToLoad; break;
    default: return;
    }
    if (fields.size() >= 2)
        simple->Raise(*dap, DAPEventArgs(OptionalText(fields[1])));
}

void NativeDynamicAdPlacement::RaiseEventForNativeJsonMessage(const OptionalText& text, int type)
{
    const std::optional<NativeAdMessage> message = NativeAdMessage::CreateFromJson(text);
    const std::shared_ptr<NativeDynamicAdPlacement> dap =
        message ? ExistingDAPs().Get(NativeHandle::CreateWithNativeMessage(message->objectHashCode)) : nullptr;
    if (!dap) {
        AdLogger::Warning("RaiseEventForNativeJsonMessage() DAP handle not found.");
        return;
    }
    if (static_cast<NativeMessageType>(type) == NativeMessageType::FullScreenAdLoaded)
        dap->FullScreenAdLoaded.Raise(
            *dap, DAPEventArgs(message->surfaceName, message->loadedAdDetails, message->isRewardedAd));
}

} // namespace Corvane::Ads
