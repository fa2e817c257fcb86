#pragma once

#include "Core/Controller/Concrete/Vedozo/IVedozoPopupController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IAutoDisplayable.h"
#include "Core/View/Interface/Vedozo/IVedozoPopupListener.h"
#include "Core/View/Interface/Vedozo/IVedozoPopupView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The race popup: waits for its turn among the automatic popups, shows one or two contents as the caller describes
/// them, and passes the close button to the caller, who closes it. The caller's model may come before or after the
/// view; the last one fills every view that arrives.
class VedozoPopupController final : public DisposableBaseController<>,
                                    public IVedozoPopupController,
                                    public IVedozoPopupListener,
                                    public IAutoDisplayable
{
public:
    static constexpr int Priority = 30;

    VedozoPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    int GetPriority() const override { return Priority; }
    void SetPopupContent(std::shared_ptr<VedozoPopupModel> model) override;
    void DeactivatePopupButton(int popupIndex) override;
    void ActivatePopupButton(int popupIndex) override;
    void OnBuyOptionSuccess(int popupIndex) override;
    Event<>& OnCloseButtonPressedAction() override { return _closePressed; }
    Event<>& OnVedozoPopUpClosed() override { return *_closed; }
    Event<>& OnVedozoPopUpOpened() override { return *_opened; }
    Event<>& OnVedozoPopupOpeningStarted() override { return *_openingStarted; }
    bool IsOpening() const override { return _isOpening; }
    void OnCloseButtonPressed() override;

    const std::shared_ptr<VedozoPopupModel>& Model() const { return _model; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    /// Raises a one-shot event to the listeners it has now, which a listener may replace by subscribing again.
    static void RaiseOnce(std::shared_ptr<Event<>>& event);

    std::shared_ptr<IVedozoPopupView> _view;
    std::shared_ptr<VedozoPopupModel> _model;
    Event<> _closePressed;
    std::shared_ptr<Event<>> _closed = std::make_shared<Event<>>();
    std::shared_ptr<Event<>> _opened = std::make_shared<Event<>>();
    std::shared_ptr<Event<>> _openingStarted = std::make_shared<Event<>>();
    bool _isOpening = false;
};

} // namespace Quadrel::Core
