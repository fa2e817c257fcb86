#include "Packages/CorvaneAds/Formats/NativeCustomContentLoader.h"

#include "Packages/CorvaneAds/Formats/CustomContent.h"
#include "Packages/CorvaneAds/Formats/CustomContentLoader.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Platform/Crypto/Encoding.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads {

namespace {

struct LoaderRegistry
{
    WeakReferenceMap<NativeCustomContentLoader> Existing;
};

} // namespace

WeakReferenceMap<NativeCustomContentLoader>& NativeCustomContentLoader::ExistingLoaders()
{
    return RunScoped<LoaderRegistry>().Existing;
}

void NativeCustomContentLoader::RegisterCallbacks()
{
    NativeMessageReceiver::SetAdDispatcher(NativeAdClass::CustomContentLoader, NativeMessageForm::Text,
                                           &RaiseEventForNativeMessage);
}

NativeCustomContentLoader::NativeCustomContentLoader() : _handle(NativeInterface::CreateCustomContentLoader())
{
    RegisterCallbacks();
    ExistingLoaders().Set(_handle, Self(this));
}

void NativeCustomContentLoader::Dispose(bool disposing)
{
    if (!disposing || _disposed)
        return;
    NativeInterface::DestroyCustomContentLoader(_handle);
    ExistingLoaders().Remove(_handle);
    _disposed = true;
}

void NativeCustomContentLoader::loadCustomContent(const OptionalText& adSlotName)
{
    _slotName = adSlotName;
    NativeInterface::LoadCustomContent(_handle, adSlotName);
}

ContentLoadedEventArgs NativeCustomContentLoader::CreateCustomContent(const std::string& message)
{
    ContentLoadedEventArgs args;
    const std::vector<std::string> fields = Runtime::Split(message, '|');
    for (std::size_t index = 2; index < fields.size(); ++index) {
        // An item the SDK should never send is skipped, so that the slot's other items still arrive.
        const std::vector<std::string> parts = Runtime::Split(fields[index], ':');
        const std::optional<std::string> payload = parts.size() >= 3 ? Platform::FromBase64(parts[2]) : std::nullopt;
        if (!payload) {
            AdLogger::Warning(std::string(LOG_TAG) + ": skipped the custom content item \"" + fields[index] +
                              "\": it needs a line item id, a slot name and a Base64 payload");
            continue;
        }
        AdLogger::Info(std::string(LOG_TAG) + ": custom content payload " + *payload);
        args.customContents.push_back(New<CustomContent>(*this, parts[0], parts[1], *payload));
    }
    return args;
}

void NativeCustomContentLoader::RaiseEventForNativeMessage(const OptionalText& message, int type)
{
    if (!message || message->empty()) {
        AdLogger::Warning("CustomContentLoader RaiseEventForNativeMessage has invalid message");
        return;
    }
    const std::vector<std::string> fields = Runtime::Split(*message, '|');
    const std::shared_ptr<NativeCustomContentLoader> loader =
        ExistingLoaders().Get(NativeHandle::CreateWithNativeMessage(fields[0]));
    if (!loader)
        return;
    switch (static_cast<NativeMessageType>(type)) {
    case NativeMessageType::ContentLoaded: {
        if (!loader->ContentLoaded.HasListeners())
            return;
        ContentLoadedEventArgs args;
        if (fields.size() >= 2) {
            args = loader->CreateCustomContent(*message);
            args.adSlotName = fields[1];
        }
        loader->ContentLoaded.Raise(*loader, args);
        return;
    }
    case NativeMessageType::ContentFailedToLoad: {
        if (!loader->ContentFailedToLoad.HasListeners())
            return;
        ContentLoadedEventArgs args;
        if (fields.size() >= 3) {
            args.adSlotName = fields[1];
            args.errorMessage = fields[2];
        }
        loader->ContentFailedToLoad.Raise(*loader, args);
        return;
    }
    case NativeMessageType::HandledClick: {
        if (!loader->HandledClick.HasListeners())
            return;
        ClickEventArgs args;
        if (fields.size() == 4)
            args = {fields[1], fields[2], fields[3], std::nullopt};
        loader->HandledClick.Raise(*loader, args);
        return;
    }
    case NativeMessageType::FailedHandleClick: {
        if (!loader->FailedHandleClick.HasListeners())
            return;
        ClickEventArgs args;
        if (fields.size() == 5)
            args = {fields[1], fields[2], fields[3], fields[4]};
        loader->FailedHandleClick.Raise(*loader, args);
        return;
    }
    }
}

} // namespace Corvane::Ads
