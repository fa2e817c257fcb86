/*
 * Holds a mediator's settings under its native name and a consent flag that is passed on to a
 * native twin. SetImplementation creates the twin, or drops it for UniZuva.
 */
#include "Packages/CorvaneAds/Context/MediatorContext.h"

#include "Packages/CorvaneAds/Context/NativeMediatorContext.h"

namespace Corvane::Ads {

MediatorContext::MediatorContext(ZuvaConstants::MediatorType mediatorType, Core::VariantMap settings) :
    _mediatorType(mediatorType)
{
    // The default constructor does not come here, so its dictionary stays empty even though its
    // type is applovin.
    _contextDictionary.Set(MediatorTypeExtensions::ToNativeMediatorString(mediatorType), std::move(settings));
}

std::shared_ptr<MediatorContext> MediatorContext::CreateAppLovinMediatorAsDefault(const std::string& sdkKey)
{
    Core::VariantMap settings;
    settings.Set(std::string(APPLOVIN_SDK_KEY), sdkKey);
    return New<MediatorContext>(ZuvaConstants::MediatorType::applovin, std::move(settings));
}

void MediatorContext::SetImplementation(Implementation implementation)
{
    _implementation = implementation;
    _isOwnTwin = implementation == Implementation::UniZuva;
    _twin = _isOwnTwin ? nullptr : New<NativeMediatorContext>(*this);
}

MediatorContext* MediatorContext::RawImplementation() const
{
    // Null until SetImplementation has been called, so callers must be ready for that.
    return _isOwnTwin ? const_cast<MediatorContext*>(this) : _twin.get();
}

bool MediatorContext::IsNative() const
{
    return _twin && _implementation == Implementation::Native;
}

void MediatorContext::SetShouldCallSetUserConsentFalse(bool value)
{
    // Stored locally first, so the value is kept even when there is no twin to receive it.
    _shouldCallSetUserConsentFalse = value;
    if (IsNative())
        _twin->SetShouldCallSetUserConsentFalse(value);
}

} // namespace Corvane::Ads
