/*
 * Feeds the info bar one text at a time from the model to the view. Both the model's signal and
 * the view's report that a text has gone lead to ShowMessage, which does nothing while a text is
 * still up.
 */
#include "Core/Controller/Concrete/Game/InfoBar/InfoBarController.h"

#include "Core/Model/Game/InfoBarModel.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

InfoBarController::InfoBarController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _model(serviceLocator->Get<InfoBarModel>())
{
    ViewName = Core::ViewName::InfoBar;
}

Task<std::optional<ViewData>> InfoBarController::LoadView()
{
    co_return co_await ViewGenerator->GetViewFromTop<IInfoBarView>(Core::ViewName::InfoBar, 100);
}

void InfoBarController::OnViewLoaded()
{
    _view = ViewAs<IInfoBarView>();
    if (!_view)
        return;
    _view->SetListener(Handle<IInfoBarListener>(this));
    _view->Initialize();
    if (_model)
        WhileLoaded.Add(_model->OnMessageShow, this, &InfoBarController::ShowMessage);
}

void InfoBarController::OnViewUnloadStarted()
{
    _view.reset();
    _isViewBusy = false;
}

void InfoBarController::ShowMessage()
{
    if (_isViewBusy || !_model || !_view)
        return;
    std::string message = _model->GetCurrentMessage();
    if (message.empty())
        return;
    // Set before the call, so that a view reporting back at once from within ShowMessage finds the
    // flag already up, and its clearing is not overwritten afterwards.
    _isViewBusy = true;
    _view->ShowMessage(message);
}

void InfoBarController::OnMessageShowed()
{
    _isViewBusy = false;
    ShowMessage();
}

} // namespace Quadrel::Core
