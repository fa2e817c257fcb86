/*
 * Stands for a full-screen container that lives on the native side and is known here by a handle.
 * Create obtains the handle and enters the container in a registry; native messages are then
 * matched to their container through that registry and passed to its delegate. Closing is only a
 * request, and its completion arrives later as a message.
 */
#include "Packages/CorvaneAds/Managed/Creatives/InterstitialAdContainer.h"

#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"
#include "Packages/CorvaneAds/Engine/UniZuvaNativeMessageReceiver.h"
#include "Packages/CorvaneAds/Managed/Creatives/IInterstitialAdContainerDelegate.h"
#include "Packages/CorvaneAds/Managed/Creatives/NativeCreativeAdapter.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads::Managed {

namespace {

using Receiver = UniZuvaNativeMessageReceiver;

struct ContainerRegistry
{
    // Entries do not own their containers, so whoever called Create must keep the pointer or the
    // events stop.
    WeakReferenceMap<InterstitialAdContainer> Containers;
};

ContainerRegistry& Existing()
{
    return Runtime::RunScoped<ContainerRegistry>();
}

} // namespace

InterstitialAdContainer::InterstitialAdContainer(std::weak_ptr<IInterstitialAdContainerDelegate> delegate) :
    _adDelegate(std::move(delegate))
{}

InterstitialAdContainer::~InterstitialAdContainer()
{
    // A container released before its end was reported leaves no entry behind.
    Existing().Containers.Remove(_handle);
}

std::shared_ptr<InterstitialAdContainer>
InterstitialAdContainer::Create(std::weak_ptr<IInterstitialAdContainerDelegate> delegate)
{
    // Set before the native container exists, so that its first events have a route. Repeating it
    // for each container sets the same handler again.
    Receiver::SetRoute(Receiver::Route::ContainerEvents, &InterstitialAdContainer::RaiseEventForNativeMessage);
    std::shared_ptr<InterstitialAdContainer> container(new InterstitialAdContainer(std::move(delegate)));
    container->_handle = UniZuvaNativeInterface::CreateInterstitialAdContainer();
    Existing().Containers.Set(container->_handle, container);
    return container;
}

void InterstitialAdContainer::CloseAd()
{
    // The entry stays until the companion reports the container destroyed, so that the report still finds it.
    UniZuvaNativeInterface::CloseAdContainer(_handle);
}

void InterstitialAdContainer::RaiseEventForNativeMessage(const std::string& message, std::int32_t kind)
{
    Core::VariantMap json;
    // No target means the message could not be matched to a living container, and it is dropped.
    // The shared pointer also keeps the container alive through the delegate call, even if the
    // delegate lets go of it.
    const auto container = Receiver::FindTarget(message, Receiver::Route::ContainerEvents, Existing().Containers, json);
    if (!container)
        return;
    const auto type = static_cast<NativeMessageType>(kind);
    // Done before the delegate is looked up, so the entry goes even when the controller no longer
    // exists. The destructor later removes the same handle again.
    if (type == NativeMessageType::AdContainerDestroyed)
        Existing().Containers.Remove(container->_handle);
    const auto delegate = container->_adDelegate.lock();
    if (!delegate)
        return;
    // A kind without a case here is ignored.
    switch (type) {
    case NativeMessageType::AdContainerCreated: delegate->OnAdContainerCreated(container); break;
    case NativeMessageType::AdContainerDestroyed: delegate->OnAdContainerDestroyed(container); break;
    case NativeMessageType::AdContainerVisible: delegate->OnAdContainerVisible(container); break;
    case NativeMessageType::UserRequestedClose: delegate->OnUserRequestedClose(container); break;
    }
}

} // namespace Corvane::Ads::Managed
