/*
 * Binds the shared fly-in to VIP points and narrows its progress reports, while loading, start and
 * closing stay with the base.
 */
#pragma once

#include "Core/Controller/Concrete/Animations/CurrencyAnimationControllerBase.h"
#include "Core/Controller/Concrete/Animations/ICurrencyAnimationController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Core/View/Interface/Animations/ICurrencyAnimationListener.h"
#include "Core/View/Interface/Animations/ICurrencyAnimationView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The VIP points' fly-in reports only its start, as progress 0.
class VipPointCurrencyAnimationController final : public CurrencyAnimationControllerBase,
                                                  public IVipPointCurrencyAnimationController
{
public:
    VipPointCurrencyAnimationController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                        Handle<IContext> context) :
        CurrencyAnimationControllerBase(serviceLocator, std::move(context), Currency::Vip, Core::ViewName::VipPointAnim)
    {}
    void Close() override { CloseAndEnd(); }
    // Values up to 0.0001 are passed to the base as 0 and larger ones are dropped: 0.00005 raises
    // the event with 0, 0.5 raises nothing.
    void OnAnimationProgress(float progress) override;

protected:
    void CloseInContext(IContext& context) override;
};

} // namespace Quadrel::Core
