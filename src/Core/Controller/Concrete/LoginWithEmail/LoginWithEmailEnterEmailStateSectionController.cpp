/*
 * Runs the first step of the sign-in: it fetches the addresses known for this device, shows the
 * form and requests a code for the chosen address. When the code is sent, it hands the address to
 * the popup, which starts the enter-code section. Both requests are started without being waited
 * for, so each coroutine pins the section and reports its own failures.
 */
#include "Core/Controller/Concrete/LoginWithEmail/LoginWithEmailEnterEmailStateSectionController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"
#include "Core/Service/LinkingEmail/LoginWithEmailGetMailListEvent.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/LoginWithEmail/ILoginWithEmailAnalytics.h"
#include "Core/Service/LoginWithEmail/ILoginWithEmailService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/ResultOr.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

// Makes a missing service or a request without a result look like a refusal, so RequestCode has a
// single failure path.
const std::pair<bool, std::int32_t> NoReply{false, -999};

} // namespace

// The enter-e-mail section.

LoginWithEmailEnterEmailStateSectionController::LoginWithEmailEnterEmailStateSectionController(
    Handle<ILoginEmailListener> popup, LoginEmailSectionServices services, std::shared_ptr<UserModel> user,
    std::shared_ptr<IWebService> web, std::shared_ptr<IDeviceIdProviderService> deviceIds,
    std::shared_ptr<ILoginEnterEmailView> view) :
    _popup(std::move(popup)), _services(std::move(services)), _user(std::move(user)), _web(std::move(web)),
    _deviceIds(std::move(deviceIds)), _view(std::move(view))
{}

void LoginWithEmailEnterEmailStateSectionController::OnStateEnter()
{
    if (_view)
        _view->SetListener(Handle<ILoginEnterEmailStateSectionListener>(this));
    _services.HideLoading();
    if (_view)
        _view->Fill(_user ? _user->GetName() : std::string());
    // The form is filled now but shown after this request ends, so entering the state returns
    // without waiting for the list.
    SendGetEmailListEvent().Forget();
}

Task<> LoginWithEmailEnterEmailStateSectionController::SendGetEmailListEvent()
{
    const auto pin = Self(this);
    // A missing provider or id becomes an empty string, and the request is still made.
    const std::string deviceId = _deviceIds && _deviceIds->DeviceId() ? *_deviceIds->DeviceId() : std::string();
    const auto request = New<LoginWithEmailGetMailListEvent>(_web, deviceId);
    const Task<ErrorPtr> done = ExecuteAsTask(request);
    // Waits on a continuation that ignores the outcome, so a failed request does not throw here
    // and the form still appears.
    co_await done.Callback([](const Task<ErrorPtr>&) {});
    // A task that did not succeed has no result to read, so a default error takes its place; a
    // null error means success.
    const ErrorPtr error = done.IsSucceeded() ? done.Result() : std::make_shared<Error>(ErrorType::Default);
    if (!_view)
        co_return;
    _view->Show();
    if (error) {
        Logger::Error(
            "[LoginWithEmailEnterEmailStateSectionController]::SendGetEmailListEvent failed, error message : {0}",
            error->ErrorMessage());
        // The player can still type an address, since an empty list does not keep the form from
        // showing.
        _view->FillEmailList({});
        co_return;
    }
    const std::vector<std::string>& emails = request->Emails();
    // Stored before the tracking below, which reads it back: two addresses are stored as 2 and
    // reported as "2".
    if (_services.Service)
        _services.Service->SetConnectedMailCountToDevice(static_cast<std::int32_t>(emails.size()));
    _view->FillEmailList(emails);
    _services.Track(_openData, "view", {}, 0, {});
}

void LoginWithEmailEnterEmailStateSectionController::OnCloseButtonPressed()
{
    if (_services.Service)
        _services.Service->CancelLoginWithEmailProcess();
    if (_view)
        _view->Hide();
}

Task<bool> LoginWithEmailEnterEmailStateSectionController::ValidateEmail(std::string email)
{
    if (!_services.Service)
        return Task<bool>::FromResult(false);
    // Whatever keeps the check from answering counts as a refusal.
    return ResultOr(_services.Service->IsEmailValid(std::move(email)), false);
}

void LoginWithEmailEnterEmailStateSectionController::OnLoginButtonPressed(const std::string& email)
{
    RequestCode(email).Forget();
}

Task<> LoginWithEmailEnterEmailStateSectionController::RequestCode(std::string email)
{
    // Holds the section through the reply, since the views and tracking are used after the wait.
    const auto pin = Self(this);
    _services.ShowLoading();
    const auto [sent, errorCode] =
        _services.Service ? co_await ResultOr(_services.Service->RequestCodeToEmail(email), NoReply) : NoReply;
    if (_services.Analytics)
        _services.Analytics->TriggerInternalClickEvent(email);
    if (sent) {
        if (_services.Analytics)
            _services.Analytics->TriggerLegalEnterEmailEvent("login", "");
        // The popup may be gone by the time the reply arrives; the handle then locks to null and
        // the switch is skipped.
        if (const auto popup = _popup.Lock()) {
            // The address goes first, because entering the state fills the code view from it.
            popup->SetDataForEnterCode(email);
            popup->EnterState(LoginEmailSectionState::EnterCode);
        }
        // Hidden after the code view is shown and while the overlay is still up, so the change of
        // forms stays covered.
        if (_view)
            _view->Hide();
        _services.HideLoading();
    } else {
        _services.HideLoading();
        if (_view)
            _view->OnRequestCodeToEmailFailed();
    }
    // Reached on both paths, so a request refused for lack of a service is also tracked, as
    // "fail".
    _services.Track(_openData, "login_click", email, 1, sent ? "success" : "fail");
}

} // namespace Quadrel::Core
