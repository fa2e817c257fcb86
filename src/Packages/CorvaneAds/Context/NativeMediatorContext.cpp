/*
 * Builds the SDK's mediator context in one call from the source's type name and dictionary, then
 * uses the resulting handle to send the consent switch.
 */
#include "Packages/CorvaneAds/Context/NativeMediatorContext.h"

#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"

namespace Corvane::Ads {

NativeMediatorContext::NativeMediatorContext(const MediatorContext& source) :
    _handle(NativeInterface::CreateMediatorContext(EnumName(source.MediatorType()), source.ContextDictionary()))
{}

void NativeMediatorContext::SetShouldCallSetUserConsentFalse(bool value)
{
    NativeInterface::ShouldCallSetUserConsentFalse(_handle, value);
}

} // namespace Corvane::Ads
