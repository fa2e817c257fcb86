/*
 * Registers one currency animation service under two interfaces, so that a lookup of either
 * reaches the same object.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Service/CurrencyAnimation/CurrencyAnimationService.h"

namespace Quadrel::Core::Registrations {

void RegisterCurrencyFlyIns(const std::shared_ptr<Locator>& common)
{
    const auto flyIns = New<CurrencyAnimationService>(*common);
    common->Add<ICurrencyAnimationService>(flyIns);
    common->Add<ICurrencyAnimatorHost>(flyIns);
}

} // namespace Quadrel::Core::Registrations
