#pragma once

#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Object.h"

#include <memory>
#include <string>

namespace Corvane::Ads {

/// The mediator that the SDK runs its networks through, with one settings map per mediator under its native name.
class MediatorContext : public virtual Object
{
public:
    static constexpr std::string_view APPLOVIN_SDK_KEY = "sdk_key";
    static constexpr ZuvaConstants::MediatorType DEFAULT_MEDIATOR_TYPE = ZuvaConstants::MediatorType::applovin;

    MediatorContext() = default;
    /// Of `mediatorType`, with `settings` under the mediator's native name.
    MediatorContext(ZuvaConstants::MediatorType mediatorType, Core::VariantMap settings);

    /// {"applovin": {"sdk_key": sdkKey}}.
    static std::shared_ptr<MediatorContext> CreateAppLovinMediatorAsDefault(const std::string& sdkKey);

    Implementation GetImplementation() const { return _implementation; }
    virtual void SetImplementation(Implementation implementation);
    MediatorContext* RawImplementation() const;
    bool IsNative() const;

    ZuvaConstants::MediatorType MediatorType() const { return _mediatorType; }
    const Core::VariantMap& ContextDictionary() const { return _contextDictionary; }
    virtual bool ShouldCallSetUserConsentFalse() const { return _shouldCallSetUserConsentFalse; }
    virtual void SetShouldCallSetUserConsentFalse(bool value);

    bool hasCalledSetUserConsentFalse = false;

private:
    Implementation _implementation = Implementation::Native;
    bool _shouldCallSetUserConsentFalse = false;
    ZuvaConstants::MediatorType _mediatorType = DEFAULT_MEDIATOR_TYPE;
    Core::VariantMap _contextDictionary;
    std::shared_ptr<MediatorContext> _twin;
    bool _isOwnTwin = false;
};

} // namespace Corvane::Ads
