/*
 * Shows the outcome of a race game and takes the player back to the menu context. The result
 * arrives as the controller's open data, is copied while the view loads, and is read when the view
 * is shown. The view, which has this controller as its listener, asks for the leave through
 * LeaveTable.
 */
#include "Core/Controller/Concrete/Vedozo/VedozoGameEndPopUpController.h"

#include "Core/Contexts/ITransitionManager.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VedozoGameEndPopUpController::VedozoGameEndPopUpController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                           Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _game(serviceLocator->Get<ActiveGameModel>()),
    _audio(serviceLocator->Get<IAudioController>()),
    _transitions(Handle<ITransitionManager>(serviceLocator->Get<ITransitionManager>())),
    _remote(serviceLocator->Get<IRemoteLayer>())
{
    ViewName = Core::ViewName::VedozoGameEndView;
}

Task<std::optional<ViewData>> VedozoGameEndPopUpController::LoadView()
{
    const auto pin = Self(this);
    // The data is copied into the controller, so the shown handler does not depend on the open
    // data still being there.
    if (ControllerOpenData)
        _winnerData = *ControllerOpenData;
    const ViewData data =
        co_await ViewGenerator->GetViewFromMiddle<IVedozoGameEndView>(Core::ViewName::VedozoGameEndView, 0);
    if (const auto view = As<IVedozoGameEndView>(data.View.Lock())) {
        _view = view;
        view->SetListener(Handle<IVedozoGameEndPopUpListener>(this));
    }
    co_return data;
}

void VedozoGameEndPopUpController::OnViewShown()
{
    if (!_view)
        return;
    const auto result = _winnerData.GameResult();
    _view->ShowPlayer(result, _winnerData.Players());
    // A tie matches neither branch and stays silent.
    if (_audio && result == VedozoGameResult::Result::Won)
        _audio->PlaySfx(AudioClipType::Win, 1.0f, 0);
    else if (_audio && result == VedozoGameResult::Result::Lost)
        _audio->PlaySfx(AudioClipType::Lost, 1.0f, 0);
    // Without a connection the view's delayed leave is cancelled, so the popup does not switch the
    // context by itself.
    if (_remote && !_remote->IsConnected()) {
        Logger::Info("[VedozoGameEndPopUpController]:: No connection when pop up shown");
        _view->KillDelayedLeave();
    }
}

void VedozoGameEndPopUpController::LeaveTable()
{
    Logger::Info("[VedozoGameEndPopUpController] LeaveTable");
    // The finished game is cleared before the switch, so the menu does not start with its state.
    if (_game)
        _game->Reset();
    if (const auto transitions = _transitions.Lock())
        transitions->Switch(ContextInitializerType::Menu, true);
}

} // namespace Quadrel::Core
