#include "Core/Controller/Concrete/Animations/VipPointCurrencyAnimationController.h"

#include "Core/Contexts/IContext.h"

namespace Quadrel::Core {

void VipPointCurrencyAnimationController::OnAnimationProgress(float progress)
{
    // Only the start counts: the top bar then moves its VIP bar by itself.
    if (progress <= 0.0001F)
        CurrencyAnimationControllerBase::OnAnimationProgress(0);
}

void VipPointCurrencyAnimationController::CloseInContext(IContext& context)
{
    context.Close<IVipPointCurrencyAnimationController>();
}

} // namespace Quadrel::Core
