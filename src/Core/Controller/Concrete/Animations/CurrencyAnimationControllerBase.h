#pragma once

#include "Core/Controller/Concrete/Animations/ICurrencyAnimationController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Core/View/Interface/Animations/ICurrencyAnimationListener.h"
#include "Core/View/Interface/Animations/ICurrencyAnimationView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// One fly-in of one currency: opened with its data by the top bar, it loads its view on the top layer, starts the
/// fly-in and closes itself when it has ended. Data of another currency, or none, shows nothing and cancels both
/// tasks.
class CurrencyAnimationControllerBase : public DisposableBaseController<CurrencyAnimationData>,
                                        public virtual ICurrencyAnimationController,
                                        public ICurrencyAnimationListener
{
public:
    CurrencyAnimationControllerBase(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context,
                                    Currency currency, Core::ViewName viewName);

    Currency CurrencyAnimation() const { return _currency; }
    bool IsPreconditionsSatisfied() const override;
    Event<CurrencyAnimationData, float>& OnCurrencyAnimationProgress() override { return _onProgress; }
    Task<CurrencyAnimationData> AnimationStartedTask() override;
    Task<CurrencyAnimationData> AnimationEndedTask() override;
    void OnAnimationProgress(float progress) override;

    const CurrencyAnimationData& AnimationControllerData() const { return _data; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;
    /// Closes this controller in its context by its own key.
    virtual void CloseInContext(IContext& context) = 0;
    void CloseAndEnd();

private:
    void CancelTasks() const;

    Currency _currency;
    Core::ViewName _viewName;
    Event<CurrencyAnimationData, float> _onProgress;
    // Made and answered by the precondition test, which the context asks through a const reference.
    mutable std::optional<TaskCompletionSource<CurrencyAnimationData>> _endedTcs;
    mutable std::optional<TaskCompletionSource<CurrencyAnimationData>> _startTcs;
    mutable CurrencyAnimationData _data;
};

} // namespace Quadrel::Core
