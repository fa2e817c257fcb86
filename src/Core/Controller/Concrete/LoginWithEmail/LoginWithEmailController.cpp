#include "Core/Controller/Concrete/LoginWithEmail/LoginWithEmailController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"
#include "Core/Service/LinkingEmail/EmailEvents.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/LoginWithEmail/ILoginWithEmailService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/ResultOr.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

namespace {

const std::pair<bool, std::int32_t> NoReply{false, -999};

} // namespace

void LoginEmailSectionServices::ShowLoading() const
{
    if (Loading)
        Loading->Show();
}

void LoginEmailSectionServices::HideLoading() const
{
    if (Loading)
        Loading->Hide();
}

void LoginEmailSectionServices::Track(const std::optional<LoginWithEmailControllerOpenData>& openData,
                                      std::string kingdom, std::string genus, std::int64_t value,
                                      std::string attribute) const
{
    if (!Tracking)
        return;
    const bool fromButton = openData && openData->IsFromButton;
    Tracking->Track(
        {.Counter = "email_login",
         .Kingdom = std::move(kingdom),
         .Phylum = Device ? Device->GetDeviceIdForTaxonomy() : std::string(TarvoDeviceInfo::UnknownTaxonomyId),
         .Class = std::to_string(Service ? Service->ConnectedMailCountToDevice() : 0),
         .Family = Runtime::Format("{0}:{1}", fromButton ? "button_click" : "facebook_fail", 0),
         .Genus = std::move(genus),
         .Value = value,
         .Attribute = std::move(attribute)});
}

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
    SendGetEmailListEvent().Forget();
}

Task<> LoginWithEmailEnterEmailStateSectionController::SendGetEmailListEvent()
{
    const auto pin = Self(this);
    const std::string deviceId = _deviceIds && _deviceIds->DeviceId() ? *_deviceIds->DeviceId() : std::string();
    const auto request = New<LoginWithEmailGetMailListEvent>(_web, deviceId);
    const Task<ErrorPtr> done = ExecuteAsTask(request);
    co_await done.Callback([](const Task<ErrorPtr>&) {});
    const ErrorPtr error = done.IsSucceeded() ? done.Result() : std::make_shared<Error>(ErrorType::Default);
    if (!_view)
        co_return;
    _view->Show();
    if (error) {
        Logger::Error(
            "[LoginWithEmailEnterEmailStateSectionController]::SendGetEmailListEvent failed, error message : {0}",
            error->ErrorMessage());
        _view->FillEmailList({});
        co_return;
    }
    const std::vector<std::string>& emails = request->Emails();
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
    const auto pin = Self(this);
    _services.ShowLoading();
    const auto [sent, errorCode] =
        _services.Service ? co_await ResultOr(_services.Service->RequestCodeToEmail(email), NoReply) : NoReply;
    if (_services.Analytics)
        _services.Analytics->TriggerInternalClickEvent(email);
    if (sent) {
        if (_services.Analytics)
            _services.Analytics->TriggerLegalEnterEmailEvent("login", "");
        if (const auto popup = _popup.Lock()) {
            popup->SetDataForEnterCode(email);
            popup->EnterState(LoginEmailSectionState::EnterCode);
        }
        if (_view)
            _view->Hide();
        _services.HideLoading();
    } else {
        _services.HideLoading();
        if (_view)
            _view->OnRequestCodeToEmailFailed();
    }
    _services.Track(_openData, "login_click", email, 1, sent ? "success" : "fail");
}

// The enter-code section.

LoginWithEmailEnterCodeStateSectionController::LoginWithEmailEnterCodeStateSectionController(
    LoginEmailSectionServices services, std::shared_ptr<ILoginEnterCodeView> view) :
    EmailCodeSection(std::move(view)), _services(std::move(services))
{}

void LoginWithEmailEnterCodeStateSectionController::OnStateEnter()
{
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
        _services.HideLoading();
        if (_view)
            _view->OnEnteredCodeIsWrong();
    } else {
        // The login screen hears the service's completion and signs the account in.
        if (_view)
            _view->Hide();
        _services.HideLoading();
    }
    _services.Track(_openData, "verify", _email, 1, verified ? "success" : "fail");
}

Task<> LoginWithEmailEnterCodeStateSectionController::Resend()
{
    const auto pin = Self(this);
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
    if (_services.Service)
        _services.Service->CancelLoginWithEmailProcess();
    if (_view)
        _view->Hide();
    if (_services.Analytics)
        _services.Analytics->TriggerLegalVerificationEvent("cancel", "");
}

// The popup.

LoginWithEmailController::LoginWithEmailController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                   Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)),
    _services{.Service = serviceLocator->Get<ILoginWithEmailService>(),
              .Analytics = serviceLocator->Get<ILoginWithEmailAnalytics>(),
              .Loading = serviceLocator->Get<ILoadingController>(),
              .Tracking = serviceLocator->Get<ITrackService>(),
              .Device = serviceLocator->Get<TarvoDeviceInfo>()},
    _user(serviceLocator->Get<UserModel>()), _web(serviceLocator->Get<IWebService>()),
    _deviceIds(serviceLocator->Get<IDeviceIdProviderService>())
{
    ViewName = Core::ViewName::LoginWithEmailPopupView;
}

Task<std::optional<ViewData>> LoginWithEmailController::LoadView()
{
    const auto pin = Self(this);
    // The login screen may have left its overlay on while it decided to open the popup.
    _services.HideLoading();
    const ViewData data = co_await ViewGenerator->GetViewFromTop<ILoginWithEmailPopupView>(
        Core::ViewName::LoginWithEmailPopupView, SortingOrder);
    const auto view = As<ILoginWithEmailPopupView>(data.View.Lock());
    if (!view)
        co_return data;
    const auto emailView = As<ILoginEnterEmailView>(view->GetChildView(LoginEmailSectionState::EnterEmail));
    const auto codeView = As<ILoginEnterCodeView>(view->GetChildView(LoginEmailSectionState::EnterCode));
    _enterEmail = New<LoginWithEmailEnterEmailStateSectionController>(Handle<ILoginEmailListener>(this), _services,
                                                                      _user, _web, _deviceIds, emailView);
    _enterCode = New<LoginWithEmailEnterCodeStateSectionController>(_services, codeView);
    // The sections start before the open data reaches them; only tracking after a reply reads it.
    EnterState(LoginEmailSectionState::EnterEmail);
    _enterEmail->SetOpenData(ControllerOpenData);
    _enterCode->SetOpenData(ControllerOpenData);
    co_return data;
}

void LoginWithEmailController::OnViewLoaded()
{
    if (_services.Service)
        WhileLoaded.Add(_services.Service->OnLoginWithEmailProcessCancelled, this, [this] { Hide().Forget(); });
}

void LoginWithEmailController::OnViewUnloadStarted()
{
    _enterEmail.reset();
    _enterCode.reset();
}

ILoginEmailSectionController* LoginWithEmailController::Section(LoginEmailSectionState state) const
{
    switch (state) {
    case LoginEmailSectionState::EnterEmail: return _enterEmail.get();
    case LoginEmailSectionState::EnterCode: return _enterCode.get();
    }
    throw ArgumentOutOfRangeException("state");
}

void LoginWithEmailController::EnterState(LoginEmailSectionState state)
{
    if (const auto section = Section(state))
        section->OnStateEnter();
}

void LoginWithEmailController::SetDataForEnterCode(const std::string& email)
{
    for (const auto state : {LoginEmailSectionState::EnterEmail, LoginEmailSectionState::EnterCode})
        if (const auto section = Section(state))
            section->SetStateData(email);
}

} // namespace Quadrel::Core
