#include "Packages/CorvaneAds/Formats/NativeInterstitialAd.h"

#include "Packages/CorvaneAds/Formats/ConsentCreative.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeAdMessage.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads {

namespace {

struct InterstitialRegistry
{
    WeakReferenceMap<NativeInterstitialAd> Existing;
};

} // namespace

WeakReferenceMap<NativeInterstitialAd>& NativeInterstitialAd::ExistingInterstitials()
{
    return RunScoped<InterstitialRegistry>().Existing;
}

void NativeInterstitialAd::RegisterCallbacks()
{
    NativeMessageReceiver::SetAdDispatcher(NativeAdClass::Interstitial, NativeMessageForm::Json,
                                           &RaiseEventForNativeJsonMessage);
}

NativeInterstitialAd::NativeInterstitialAd(OptionalText slotName) :
    _handle(NativeInterface::CreateInterstitialAd(slotName)), _slotName(std::move(slotName))
{
    RegisterCallbacks();
    ExistingInterstitials().Set(_handle, Self(this));
}

NativeInterstitialAd::~NativeInterstitialAd()
{
    if (!_disposed)
        AdLogger::Warning("NativeInterstitialAd: Dispose() has not been called. This NativeInterstitialAd object is "
                          "leaking.");
}

void NativeInterstitialAd::Dispose(bool)
{
    if (_disposed)
        return;
    NativeInterface::DestroyInterstitialAd(_handle);
    ExistingInterstitials().Remove(_handle);
    _disposed = true;
}

bool NativeInterstitialAd::Available() const
{
    return NativeInterface::InterstitialAdIsAvailable(_handle);
}

void NativeInterstitialAd::Precache()
{
    NativeInterface::PrecacheInterstitialAd(_handle);
}

void NativeInterstitialAd::Show(const OptionalText& surfaceName)
{
    NativeInterface::ShowInterstitialAd(_handle, surfaceName);
}

void NativeInterstitialAd::Show(const OptionalText& surfaceName, bool)
{
    Show(surfaceName);
}

std::optional<BrandedHudIcon> NativeInterstitialAd::BrandedHudIcon() const
{
    return BrandedHudIcon::CreateFromJson(NativeInterface::InterstitialAdBrandedHudIconJson(_handle));
}

OptionalText NativeInterstitialAd::OfferImageUrl() const
{
    return NativeInterface::InterstitialAdOfferImageUrl(_handle);
}

void NativeInterstitialAd::OnAdDisplayed(const OptionalText& surfaceName)
{
    AdDisplayed.Raise(*this, AdEventArgs(surfaceName, std::nullopt));
    if (!IsConsentCreative(_adCreativeType))
        return;
    ShowConsentCreative("NativeInterstitialAd: ", [self = Self(this), surfaceName] {
        self->AdDismissed.Raise(*self, AdEventArgs(surfaceName, std::nullopt));
    });
}

void NativeInterstitialAd::RaiseEventForNativeJsonMessage(const OptionalText& text, int type)
{
    const std::optional<NativeAdMessage> message = NativeAdMessage::CreateFromJson(text);
    const NativeHandle handle =
        NativeHandle::CreateWithNativeMessage(message ? message->objectHashCode : OptionalText());
    // Held for the whole callback: a listener may destroy the ad inside its own event.
    const std::shared_ptr<NativeInterstitialAd> ad = ExistingInterstitials().Get(handle);
    if (!ad) {
        AdLogger::Warning(
            "NativeInterstitialAd: RaiseEventForNativeJsonMessage: NativeInterstitialAd handle not found.");
        return;
    }
    const OptionalText surface = message ? message->surfaceName : OptionalText();
    switch (static_cast<NativeMessageType>(type)) {
    case NativeMessageType::AdLoaded:
        // Listeners of this load still see the previous creative type.
        ad->AdLoaded.Raise(*ad, AdEventArgs(message ? message->loadedAdDetails : std::nullopt));
        ad->_adCreativeType = message ? message->adCreativeType : OptionalText();
        return;
    case NativeMessageType::AdDisplayed: ad->OnAdDisplayed(surface); return;
    case NativeMessageType::AdClicked: ad->AdClicked.Raise(*ad, AdEventArgs(surface, std::nullopt)); return;
    case NativeMessageType::AdDismissed: ad->AdDismissed.Raise(*ad, AdEventArgs(surface, std::nullopt)); return;
    case NativeMessageType::AdFailedToDisplay:
        ad->AdFailedToDisplay.Raise(*ad, AdEventArgs(surface, std::nullopt));
        return;
    case NativeMessageType::AdSkipped: ad->AdSkipped.Raise(*ad); return;
    case NativeMessageType::AdFailedToLoad: ad->AdFailedToLoad.Raise(*ad); return;
    case NativeMessageType::AdFailedMemoryThreshold:
        ad->AdFailedMemoryThreshold.Raise(*ad, AdEventArgs(surface, message ? message->stage : OptionalText()));
        return;
    }
    AdLogger::Warning("NativeInterstitialAd: NativeInterstitialAd RaiseEventForNativeJsonMessage: Invalid "
                      "NativeMessageType");
}

} // namespace Corvane::Ads
