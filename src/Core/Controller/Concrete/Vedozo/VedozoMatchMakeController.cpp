/*
 * Runs the opponent search screen between the race service, which reports events, and the request
 * service, which carries the player's wishes to the server. LoadView stores the view and registers
 * this controller as its listener, OnViewLoaded subscribes to the service, and OnViewShown fills
 * in the player. The buttons only send requests; the screen closes when the service reports a
 * cancel or a timeout. The stored view is shared by these steps and is empty before loading and
 * after unloading starts.
 */
#include "Core/Controller/Concrete/Vedozo/VedozoMatchMakeController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

constexpr int PictureSide = 128;

} // namespace

VedozoMatchMakeController::VedozoMatchMakeController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                     Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _vedozo(serviceLocator->Get<IVedozoService>()),
    _facebook(serviceLocator->Get<IFacebookService>()), _requests(serviceLocator->Get<IRequestService>()),
    _user(serviceLocator->Get<UserModel>())
{
    ViewName = Core::ViewName::VedozoMatchMakeView;
}

Task<std::optional<ViewData>> VedozoMatchMakeController::LoadView()
{
    // Keeps the controller alive across the co_await, because the code after it writes _view and
    // registers this as the listener.
    const auto pin = Self(this);
    const ViewData data =
        co_await ViewGenerator->GetViewFromMiddle<IVedozoMatchMakeView>(Core::ViewName::VedozoMatchMakeView, 0);
    // If the view is gone or of another type, _view stays empty, and the methods that fill it
    // return early.
    if (const auto view = As<IVedozoMatchMakeView>(data.View.Lock())) {
        _view = view;
        view->SetListener(Handle<IVedozoMatchMakeListener>(this));
    }
    co_return data;
}

void VedozoMatchMakeController::OnViewLoaded()
{
    if (!_vedozo)
        return;
    WhileLoaded.Add(_vedozo->OnMatchMakeCancelled(), this, &VedozoMatchMakeController::OnMatchMakeCancelled);
    WhileLoaded.Add(_vedozo->OnMatchMakeTimeout(), this, &VedozoMatchMakeController::OnMatchMakeCancelled);
    WhileLoaded.Add(_vedozo->OnOpponentFound(), this, &VedozoMatchMakeController::OnOpponentFound);
}

void VedozoMatchMakeController::OnViewShown()
{
    if (!_view || !_user)
        return;
    // A picture is looked up only for a Facebook user with a known id; other players are shown
    // without that lookup.
    const std::string picture = _facebook && _user->IsFacebookUser() && _user->UserId
                                    ? _facebook->GetProfilePictureUrl(*_user->UserId, PictureSide, PictureSide)
                                    : std::string();
    const auto data = _vedozo ? _vedozo->GetVedozoData() : nullptr;
    _view->FillView(_user->Username.value_or(""), picture, _user->HasVedozoCrown,
                    Util::LocalizedFormat("vedozo_match_make_info_text", data ? data->UserSize : 0));
}

void VedozoMatchMakeController::OnViewUnloadStarted()
{
    // An opponent reported after this point is dropped by the null check in OnOpponentFound.
    _view.reset();
}

void VedozoMatchMakeController::OnCancelButtonPressed()
{
    // The screen stays until the server confirms.
    if (_requests)
        _requests->SendCancelVedozoMatchMake();
}

void VedozoMatchMakeController::OnFillTableButtonPressed()
{
    if (_requests)
        _requests->SendFillBotPlayersForRiskyAndVedozoGameRequest();
}

void VedozoMatchMakeController::OnMatchMakeCancelled()
{
    if (const auto context = Context.Lock())
        context->Close<IVedozoMatchMakeController>();
}

void VedozoMatchMakeController::OnOpponentFound(std::int64_t uid, const std::string& opponentName)
{
    if (!_view)
        return;
    // Only ids from 1 up are looked up: 42 is passed on as the text 42, while 0 or a negative id
    // skips the lookup.
    const std::string picture =
        _facebook && uid >= 1 ? _facebook->GetProfilePictureUrl(std::to_string(uid), PictureSide, PictureSide) : "";
    _view->FillOpponent(opponentName, picture);
}

} // namespace Quadrel::Core
