/*
 * Creates the SDK's Zuva context from the handles of its parts and passes the same parts to
 * SetParts, so that the managed and the SDK side are built from one set. In each constructor the
 * handles are read before the pointers are moved.
 */
#include "Packages/CorvaneAds/Context/NativeZuvaContext.h"

#include "Packages/CorvaneAds/Context/NativeDravexContext.h"
#include "Packages/CorvaneAds/Context/NativeMediatorContext.h"
#include "Packages/CorvaneAds/Context/NativeUserContext.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Runtime/Object.h"

namespace Corvane::Ads {

namespace {

const NativeHandle& HandleOf(const auto& twin)
{
    return twin ? twin->Handle() : NativeHandle::Zero();
}

} // namespace

NativeZuvaContext::NativeZuvaContext() : NativeZuvaContext(std::shared_ptr<NativeUserContext>()) {}

NativeZuvaContext::NativeZuvaContext(std::shared_ptr<NativeUserContext> userContext)
{
    // This form guarantees a user context, so the Handle() call below has an object to work on.
    if (!userContext)
        userContext = New<NativeUserContext>();
    _handle = NativeInterface::CreateZuvaContext(userContext->Handle());
    SetParts(std::move(userContext), nullptr, nullptr);
}

// Either part may be null and then goes in as the zero handle; no user context is created in its
// place.
NativeZuvaContext::NativeZuvaContext(std::shared_ptr<NativeUserContext> userContext,
                                     std::shared_ptr<NativeDravexContext> dravexContext) :
    _handle(NativeInterface::CreateZuvaContext(HandleOf(userContext), HandleOf(dravexContext)))
{
    SetParts(std::move(userContext), std::move(dravexContext), nullptr);
}

NativeZuvaContext::NativeZuvaContext(std::shared_ptr<NativeUserContext> userContext,
                                     std::shared_ptr<NativeDravexContext> dravexContext,
                                     std::shared_ptr<NativeMediatorContext> mediatorContext) :
    _handle(
        NativeInterface::CreateZuvaContext(HandleOf(userContext), HandleOf(dravexContext), HandleOf(mediatorContext)))
{
    SetParts(std::move(userContext), std::move(dravexContext), std::move(mediatorContext));
}

} // namespace Corvane::Ads
