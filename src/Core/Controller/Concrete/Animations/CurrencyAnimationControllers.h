#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Core/View/Interface/Animations/ICurrencyAnimationListener.h"
#include "Core/View/Interface/Animations/ICurrencyAnimationView.h"

namespace Quadrel::Core {

/// What the top bar holds of a fly-in controller while it plays.
class ICurrencyAnimationController : public virtual Object
{
public:
    /// (the animation's data, its progress from 0 to 1).
    virtual Event<CurrencyAnimationData, float>& OnCurrencyAnimationProgress() = 0;
    /// Complete with the data when the fly-in started, and ended; cancelled when it was refused or cut off.
    virtual Task<CurrencyAnimationData> AnimationStartedTask() = 0;
    virtual Task<CurrencyAnimationData> AnimationEndedTask() = 0;
    virtual void Close() = 0;
};

class IChipsCurrencyAnimationController : public virtual ICurrencyAnimationController
{};
class ITicketCurrencyAnimationController : public virtual ICurrencyAnimationController
{};
class IVipPointCurrencyAnimationController : public virtual ICurrencyAnimationController
{};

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

class ChipsCurrencyAnimationController final : public CurrencyAnimationControllerBase,
                                               public IChipsCurrencyAnimationController
{
public:
    ChipsCurrencyAnimationController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
        CurrencyAnimationControllerBase(serviceLocator, std::move(context), Currency::Chip, Core::ViewName::ChipsAnim)
    {}
    void Close() override { CloseAndEnd(); }

protected:
    void CloseInContext(IContext& context) override;
};

class TicketCurrencyAnimationController final : public CurrencyAnimationControllerBase,
                                                public ITicketCurrencyAnimationController
{
public:
    TicketCurrencyAnimationController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
        CurrencyAnimationControllerBase(serviceLocator, std::move(context), Currency::Ticket,
                                        Core::ViewName::TicketsAnim)
    {}
    void Close() override { CloseAndEnd(); }

protected:
    void CloseInContext(IContext& context) override;
};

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
    void OnAnimationProgress(float progress) override;

protected:
    void CloseInContext(IContext& context) override;
};

} // namespace Quadrel::Core
