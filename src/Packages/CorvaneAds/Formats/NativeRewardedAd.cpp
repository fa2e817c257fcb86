#include "Packages/CorvaneAds/Formats/NativeRewardedAd.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeAdMessage.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Runtime/Format.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads {

namespace {

struct RewardedRegistry
{
    WeakReferenceMap<NativeRewardedAd> Existing;
};

OptionalText Field(const std::vector<std::string>& fields, std::size_t index)
{
    return index < fields.size() ? OptionalText(fields[index]) : std::nullopt;
}

} // namespace

WeakReferenceMap<NativeRewardedAd>& NativeRewardedAd::ExistingRewardeds()
{
    return RunScoped<RewardedRegistry>().Existing;
}

void NativeRewardedAd::RegisterCallbacks()
{
    NativeMessageReceiver::SetAdDispatcher(NativeAdClass::Rewarded, NativeMessageForm::Json,
                                           &RaiseEventForNativeJsonMessage);
    NativeMessageReceiver::SetAdDispatcher(NativeAdClass::Rewarded, NativeMessageForm::Text,
                                           &RaiseEventForNativeMessage);
}

NativeRewardedAd::NativeRewardedAd(OptionalText slotName) :
    _handle(NativeInterface::CreateRewardedAd(slotName)), _slotName(std::move(slotName))
{
    RegisterCallbacks();
    ExistingRewardeds().Set(_handle, Self(this));
}

NativeRewardedAd::~NativeRewardedAd()
{
    if (!_disposed)
        AdLogger::Warning("Dispose() has not been called.  This RewardedAd object is leaking.");
}

void NativeRewardedAd::Dispose(bool)
{
    if (_disposed)
        return;
    NativeInterface::DestroyRewardedAd(_handle);
    ExistingRewardeds().Remove(_handle);
    _disposed = true;
}

bool NativeRewardedAd::Available() const
{
    return NativeInterface::RewardedAdIsAvailable(_handle);
}

std::optional<BrandedHudIcon> NativeRewardedAd::BrandedHudIcon() const
{
    return BrandedHudIcon::CreateFromJson(NativeInterface::RewardedAdBrandedHudIconJson(_handle));
}

OptionalText NativeRewardedAd::OfferImageUrl() const
{
    return NativeInterface::RewardedAdOfferImageUrl(_handle);
}

void NativeRewardedAd::Precache()
{
    NativeInterface::PrecacheRewardedAd(_handle);
}

void NativeRewardedAd::Show(const OptionalText& surfaceName)
{
    NativeInterface::ShowRewardedAd(_handle, surfaceName);
}

void NativeRewardedAd::DidPrompt(const OptionalText& surfaceName)
{
    NativeInterface::DidPrompt(_handle, surfaceName);
}

void NativeRewardedAd::DidPromptAccept(const OptionalText& surfaceName)
{
    NativeInterface::DidPromptAccept(_handle, surfaceName);
}

void NativeRewardedAd::DidSurface(const OptionalText& surfaceName)
{
    NativeInterface::DidSurface(_handle, surfaceName);
}

void NativeRewardedAd::DidSurfaceClick(const OptionalText& surfaceName)
{
    NativeInterface::DidSurfaceClick(_handle, surfaceName);
}

void NativeRewardedAd::DidNotOfferAd()
{
    NativeInterface::DidNotOfferRewardedAd(_handle);
}

void NativeRewardedAd::RaiseEventForNativeJsonMessage(const OptionalText& message, int type)
{
    if (!message || message->empty()) {
        AdLogger::Warning("NativeRewardedAd RaiseEventForNativeJsonMessage has empty message");
        return;
    }
    const auto messageType = static_cast<NativeMessageType>(type);
    try {
        HandleJsonMessage(*message, messageType);
    } catch (const std::exception& error) {
        AdLogger::Info(Format("Caught an exception during NativeRewardedAd RaiseEventForNativeJsonMessage: {0} "
                              "message: {1} type: {2}",
                              std::string(error.what()), *message, EnumName(messageType)));
    }
}

void NativeRewardedAd::HandleJsonMessage(const std::string& text, NativeMessageType type)
{
    const std::optional<NativeAdMessage> message = NativeAdMessage::CreateFromJson(text);
    if (!message) {
        AdLogger::Info("NativeRewardedAd RaiseEventForNativeJsonMessage could not parse message");
        return;
    }
    // Held for the whole callback: a listener may destroy the ad inside its own event.
    const std::shared_ptr<NativeRewardedAd> ad =
        ExistingRewardeds().Get(NativeHandle::CreateWithNativeMessage(message->objectHashCode));
    if (!ad) {
        AdLogger::Info(
            Format("{0} RaiseEventForNativeJsonMessage() RewardedAd handle not found. message: {1} type: {2}", LOG_TAG,
                   text, EnumName(type)));
        return;
    }
    switch (type) {
    case NativeMessageType::AdLoaded:
        ad->AdLoaded.Raise(*ad,
                           RewardedAdEventArgs(std::nullopt, message->impressionId, false, message->loadedAdDetails,
                                               std::nullopt, message->adLifeCycleCallbackDetails));
        return;
    case NativeMessageType::AdFailedToDisplay:
        ad->AdFailedToDisplay.Raise(*ad, RewardedAdEventArgs(message->surfaceName, message->impressionId, false,
                                                             std::nullopt, std::nullopt,
                                                             message->adLifeCycleCallbackDetails));
        return;
    case NativeMessageType::AdFailedToLoad:
        ad->AdFailedToLoad.Raise(*ad, RewardedAdEventArgs(std::nullopt, std::nullopt, false, std::nullopt, std::nullopt,
                                                          message->adLifeCycleCallbackDetails));
        return;
    default: return;
    }
}

void NativeRewardedAd::RaiseEventForNativeMessage(const OptionalText& message, int type)
{
    if (!message || message->empty()) {
        AdLogger::Warning("NativeRewardedAd RaiseEventForNativeMessage has invalid message");
        return;
    }
    const std::vector<std::string> fields = Runtime::Split(*message, ':');
    const std::shared_ptr<NativeRewardedAd> ad =
        ExistingRewardeds().Get(NativeHandle::CreateWithNativeMessage(fields[0]));
    if (!ad) {
        AdLogger::Warning("NativeRewardedAd RaiseEventForNativeMessage() RewardedAd handle not found.");
        return;
    }
    switch (static_cast<NativeMessageType>(type)) {
    case NativeMessageType::AdDisplayed:
        if (fields.size() >= 3)
            ad->AdDisplayed.Raise(*ad, RewardedAdEventArgs(fields[1], false, Field(fields, 2)));
        return;
    case NativeMessageType::AdClicked:
        if (fields.size() >= 3)
            ad->AdClicked.Raise(*ad, RewardedAdEventArgs(fields[1], false, Field(fields, 2)));
        return;
    case NativeMessageType::AdDismissed:
        if (fields.size() >= 4)
            ad->AdDismissedWithResult.Raise(*ad, RewardedAdEventArgs(fields[2], fields[1] == "1", Field(fields, 3)));
        return;
    case NativeMessageType::AdFailedMemoryThreshold:
        if (fields.size() >= 3)
            ad->AdFailedMemoryThreshold.Raise(*ad, RewardedAdEventArgs(fields[2], fields[1]));
        return;
    default: return;
    }
}

} // namespace Corvane::Ads
