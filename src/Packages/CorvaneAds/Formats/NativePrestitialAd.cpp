#include "Packages/CorvaneAds/Formats/NativePrestitialAd.h"

#include "Packages/CorvaneAds/Formats/ConsentCreative.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeAdMessage.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads {

namespace {

struct PrestitialRegistry
{
    WeakReferenceMap<NativePrestitialAd> Existing;
};

} // namespace

WeakReferenceMap<NativePrestitialAd>& NativePrestitialAd::ExistingPrestitials()
{
    return RunScoped<PrestitialRegistry>().Existing;
}

void NativePrestitialAd::RegisterCallbacks()
{
    NativeMessageReceiver::SetAdDispatcher(NativeAdClass::Prestitial, NativeMessageForm::Json,
                                           &RaiseEventForNativeJsonMessage);
}

NativePrestitialAd::NativePrestitialAd(OptionalText slotName) :
    _handle(NativeInterface::CreatePrestitialAd(slotName)), _slotName(std::move(slotName))
{
    RegisterCallbacks();
    ExistingPrestitials().Set(_handle, Self(this));
}

NativePrestitialAd::~NativePrestitialAd()
{
    if (!_disposed)
        AdLogger::Warning("Dispose() has not been called. This NativePrestitialAd object is leaking.");
}

void NativePrestitialAd::Dispose(bool)
{
    if (_disposed)
        return;
    NativeInterface::DestroyPrestitialAd(_handle);
    ExistingPrestitials().Remove(_handle);
    _disposed = true;
}

bool NativePrestitialAd::Available() const
{
    return NativeInterface::PrestitialAdIsAvailable(_handle);
}

void NativePrestitialAd::Precache()
{
    NativeInterface::PrecachePrestitialAd(_handle);
}

void NativePrestitialAd::Show()
{
    NativeInterface::ShowPrestitialAdIfAvailable(_handle);
}

void NativePrestitialAd::OnAdDisplayed()
{
    AdDisplayed.Raise(*this);
    if (IsConsentCreative(_adCreativeType))
        ShowConsentCreative("[NativePrestitialAd] ", [self = Self(this)] { self->AdDismissed.Raise(*self); });
}

void NativePrestitialAd::RaiseEventForNativeJsonMessage(const OptionalText& text, int type)
{
    const std::optional<NativeAdMessage> message = NativeAdMessage::CreateFromJson(text);
    const std::shared_ptr<NativePrestitialAd> ad =
        message ? ExistingPrestitials().Get(NativeHandle::CreateWithNativeMessage(message->objectHashCode)) : nullptr;
    if (!ad) {
        AdLogger::Warning("RaiseEventForNativeJsonMessage() NativePrestitialAd handle not found.");
        return;
    }
    switch (static_cast<NativeMessageType>(type)) {
    case NativeMessageType::AdLoaded:
        ad->AdLoaded.Raise(*ad);
        ad->_adCreativeType = message->adCreativeType;
        return;
    case NativeMessageType::AdDisplayed: ad->OnAdDisplayed(); return;
    case NativeMessageType::AdClicked: ad->AdClicked.Raise(*ad); return;
    case NativeMessageType::AdDismissed: ad->AdDismissed.Raise(*ad); return;
    case NativeMessageType::AdSkipped: ad->AdSkipped.Raise(*ad); return;
    case NativeMessageType::AdFailedToLoad: ad->AdFailedToLoad.Raise(*ad); return;
    case NativeMessageType::AdFailedToDisplay: ad->AdFailedToDisplay.Raise(*ad); return;
    case NativeMessageType::AdFailedMemoryThreshold:
        ad->AdFailedMemoryThreshold.Raise(*ad, AdEventArgs(std::nullopt, message->stage));
        return;
    }
}

} // namespace Corvane::Ads
