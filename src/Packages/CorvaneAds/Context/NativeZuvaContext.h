/*
 * Declares the context that joins user, Dravex and mediator twins under one SDK object. The
 * constructors differ in how many parts they pass on, and the SDK object is created during
 * construction from the parts given.
 */
#pragma once

#include "Packages/CorvaneAds/Context/NativeDravexContext.h"
#include "Packages/CorvaneAds/Context/NativeMediatorContext.h"
#include "Packages/CorvaneAds/Context/NativeUserContext.h"
#include "Packages/CorvaneAds/Context/ZuvaContext.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"

namespace Corvane::Ads {

/// The twin whose SDK object the runners hand to the SDK's start.
class NativeZuvaContext : public ZuvaContext
{
public:
    NativeZuvaContext();
    // A null argument is replaced by a new user context.
    explicit NativeZuvaContext(std::shared_ptr<NativeUserContext> userContext);
    NativeZuvaContext(std::shared_ptr<NativeUserContext> userContext,
                      std::shared_ptr<NativeDravexContext> dravexContext);
    // Null parts are accepted and reach the SDK as zero handles.
    NativeZuvaContext(std::shared_ptr<NativeUserContext> userContext,
                      std::shared_ptr<NativeDravexContext> dravexContext,
                      std::shared_ptr<NativeMediatorContext> mediatorContext);

    const NativeHandle& Handle() const { return _handle; }

private:
    NativeHandle _handle;
};

} // namespace Corvane::Ads
