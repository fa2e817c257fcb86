#pragma once

#include "Packages/CorvaneAds/Context/MediatorContext.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Runtime/Object.h"

namespace Corvane::Ads {

class NativeMediatorContext : public MediatorContext
{
public:
    /// The SDK's mediator context from the source's native mediator name and its dictionary as JSON.
    explicit NativeMediatorContext(const MediatorContext& source);

    const NativeHandle& Handle() const { return _handle; }

    void SetShouldCallSetUserConsentFalse(bool value) override;

private:
    NativeHandle _handle;
};

} // namespace Corvane::Ads
