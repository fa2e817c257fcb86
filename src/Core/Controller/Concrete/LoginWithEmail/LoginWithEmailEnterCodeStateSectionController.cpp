/*
 * Runs the second step of the sign-in: it shows the address, checks the entered code with the
 * service and asks for a new code on request. The address has to be set before the section starts,
 * because the view, the check and the resend all use the stored copy. A missing service gives the
 * same outcome as a failed request.
 */
#include "Core/Controller/Concrete/LoginWithEmail/LoginWithEmailEnterCodeStateSectionController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"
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

// Used when there is no service or its request gives no result; a failed check then reports "-999"
// as its error code.
const std::pair<bool, std::int32_t> NoReply{false, -999};

} // namespace

// The enter-code section.

LoginWithEmailEnterCodeStateSectionController::LoginWithEmailEnterCodeStateSectionController(
    LoginEmailSectionServices services, std::shared_ptr<ILoginEnterCodeView> view) :
    EmailCodeSection(std::move(view)), _services(std::move(services))
{}

void LoginWithEmailEnterCodeStateSectionController::OnStateEnter()
{
    // The view may be missing if the popup's child was not of the expected type; the section then
    // stays idle.
    if (!_view)
        return;
    _view->SetListener(Handle<ILoginEnterCodeStateSectionListener>(this));
    _view->FillView(_email);
    if (_services.Analytics)
        _services.Analytics->TriggerLegalVerificationEvent("view", "");
    _view->Show();
}

Task<> LoginWithEmailEnterCodeStateSectionController::Submit(std::string code)
{
    // Keeps the section alive until the reply is handled, even if the popup releases it meanwhile.
    const auto pin = Self(this);
    _services.ShowLoading();
    const auto [verified, errorCode] =
        _services.Service ? co_await ResultOr(_services.Service->ValidateEmailCode(code, _email), NoReply) : NoReply;
    if (_services.Analytics) {
        _services.Analytics->TriggerLegalVerificationEvent("submit", "");
        _services.Analytics->TriggerInternalVerifyEvent(_email, verified);
    }
    if (!verified) {
        if (_services.Analytics)
            _services.Analytics->TriggerLegalVerificationEvent("fail", std::to_string(errorCode));
        // The overlay goes first here, so that it does not cover the wrong-code message.
        _services.HideLoading();
        if (_view)
            _view->OnEnteredCodeIsWrong();
    } else {
        // The login screen hears the service's completion and signs the account in.
        if (_view)
            _view->Hide();
        // The view is hidden before the overlay is lifted, so the finished form does not become
        // usable again for a moment.
        _services.HideLoading();
    }
    _services.Track(_openData, "verify", _email, 1, verified ? "success" : "fail");
}

Task<> LoginWithEmailEnterCodeStateSectionController::Resend()
{
    const auto pin = Self(this);
    // Both branches give a task of the same type, so the event below is reported before the wait
    // whether or not a service exists.
    Task<std::pair<bool, std::int32_t>> request = _services.Service
                                                      ? ResultOr(_services.Service->RequestCodeToEmail(_email), NoReply)
                                                      : Task<std::pair<bool, std::int32_t>>::FromResult(NoReply);
    if (_services.Analytics)
        _services.Analytics->TriggerLegalVerificationEvent("resend", "");
    const auto [sent, errorCode] = co_await request;
    ResendAnswered(sent);
}

void LoginWithEmailEnterCodeStateSectionController::OnCloseButtonPressed()
{
    // The popup listens for the service's cancelled event and closes on it; hiding the view here
    // covers the case without a service.
    if (_services.Service)
        _services.Service->CancelLoginWithEmailProcess();
    if (_view)
        _view->Hide();
    if (_services.Analytics)
        _services.Analytics->TriggerLegalVerificationEvent("cancel", "");
}

} // namespace Quadrel::Core
