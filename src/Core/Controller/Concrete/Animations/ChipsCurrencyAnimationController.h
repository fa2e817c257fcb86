/*
 * Binds the shared fly-in to chips: the constructor fixes the currency and the view name, and
 * Close runs the base's closing sequence, which calls back into CloseInContext.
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

class ChipsCurrencyAnimationController final : public CurrencyAnimationControllerBase,
                                               public IChipsCurrencyAnimationController
{
public:
    ChipsCurrencyAnimationController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
        CurrencyAnimationControllerBase(serviceLocator, std::move(context), Currency::Chip, Core::ViewName::ChipsAnim)
    {}
    // Also ends a normal run, since the base calls it when the view's animation task completes.
    void Close() override { CloseAndEnd(); }

protected:
    void CloseInContext(IContext& context) override;
};

} // namespace Quadrel::Core
