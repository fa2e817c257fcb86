/*
 * Waits for a display turn, loads the popup's view and gives it the stored content, then passes
 * its lifecycle moments and the close press on as events. Content and view may come in either
 * order: SetPopupContent fills a view that is already there, and LoadView fills a new one from the
 * stored model. Button updates reach only a live view and are not kept for a later one.
 */
#include "Core/Controller/Concrete/Vedozo/VedozoPopupController.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/AutoDisplay/IAutoDisplayViewService.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VedozoPopupController::VedozoPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                             Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context))
{
    ViewName = Core::ViewName::VedozoPopupView;
}

void VedozoPopupController::RaiseOnce(std::shared_ptr<Event<>>& event)
{
    // The fresh event goes in before the raise, so a listener that subscribes again from its own
    // callback waits for the next raise instead of joining this one.
    const std::shared_ptr<Event<>> fired = std::exchange(event, std::make_shared<Event<>>());
    fired->Raise();
}

Task<std::optional<ViewData>> VedozoPopupController::LoadView()
{
    const auto pin = Self(this);
    RaiseOnce(_openingStarted);
    // Without a display service the popup takes its turn at once. The opening-started event has
    // gone out by now, so its listeners also hear of openings that are then refused.
    const bool granted =
        DisplayViewService ? co_await DisplayViewService->RequestDisplay(As<IAutoDisplayable>(pin)) : true;
    if (!granted) {
        Logger::Info("RequestDisplay not permitted or request cancelled by requester in VedozoPopupController");
        co_return std::nullopt;
    }
    _isOpening = true;
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IVedozoPopupView>(Core::ViewName::VedozoPopupView, 0);
    _isOpening = false;
    if (const auto view = As<IVedozoPopupView>(data.View.Lock())) {
        _view = view;
        view->SetListener(Handle<IVedozoPopupListener>(this));
        if (_model)
            view->Fill(*_model);
    }
    co_return data;
}

void VedozoPopupController::OnViewLoaded()
{
    RaiseOnce(_opened);
}

void VedozoPopupController::OnViewUnloadStarted()
{
    // Unlike the one-shot events, the close event survives its raises, so its listeners are
    // dropped here. The view goes before the closed event, so content set by a closed listener is
    // only stored for the next view.
    _closePressed.Clear();
    _view.reset();
    RaiseOnce(_closed);
}

void VedozoPopupController::SetPopupContent(std::shared_ptr<VedozoPopupModel> model)
{
    _model = std::move(model);
    if (_view && _model)
        _view->Fill(*_model);
}

// The lobby asks for these when the server answers a purchase, which may come after a single popup has closed.
void VedozoPopupController::DeactivatePopupButton(int popupIndex)
{
    if (_view)
        _view->DeactivateButton(popupIndex);
}

void VedozoPopupController::ActivatePopupButton(int popupIndex)
{
    if (_view)
        _view->ActivateButton(popupIndex);
}

void VedozoPopupController::OnBuyOptionSuccess(int popupIndex)
{
    if (_view)
        _view->OnBuyOptionSuccess(popupIndex);
}

void VedozoPopupController::OnCloseButtonPressed()
{
    // A listener may close the popup during the raise; the pin keeps the controller, and the event
    // being raised, alive until it returns.
    const auto pin = Self(this);
    _closePressed.Raise();
}

} // namespace Quadrel::Core
