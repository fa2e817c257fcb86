/*
 * Loads the e-mail sign-in popup, builds one section controller for each of its two child views
 * and switches between them. The enter-email section starts first; once a code has been sent it
 * calls back through the listener interface, which passes the address on and starts the enter-code
 * section. The sections share copies of one set of services, and the popup hides itself when the
 * service reports that the process was cancelled.
 */
#include "Core/Controller/Concrete/LoginWithEmail/LoginWithEmailController.h"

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
    // Keeps the controller alive while the view loads, since the code after the wait uses its
    // members.
    const auto pin = Self(this);
    // The login screen may have left its overlay on while it decided to open the popup.
    _services.HideLoading();
    const ViewData data = co_await ViewGenerator->GetViewFromTop<ILoginWithEmailPopupView>(
        Core::ViewName::LoginWithEmailPopupView, SortingOrder);
    const auto view = As<ILoginWithEmailPopupView>(data.View.Lock());
    // Without the expected view no sections are built, and later state changes then do nothing.
    if (!view)
        co_return data;
    const auto emailView = As<ILoginEnterEmailView>(view->GetChildView(LoginEmailSectionState::EnterEmail));
    const auto codeView = As<ILoginEnterCodeView>(view->GetChildView(LoginEmailSectionState::EnterCode));
    // The section gets a handle to the popup, not a shared pointer: the popup owns the section,
    // and owning each other would keep both alive.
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
    // Drops the popup's own references. A section still waiting for a reply lives on through its
    // own pin until that step ends.
    _enterEmail.reset();
    _enterCode.reset();
}

ILoginEmailSectionController* LoginWithEmailController::Section(LoginEmailSectionState state) const
{
    switch (state) {
    case LoginEmailSectionState::EnterEmail: return _enterEmail.get();
    case LoginEmailSectionState::EnterCode: return _enterCode.get();
    }
    // Reached for a value outside the two known states; a known state whose section is not built
    // returns null instead.
    throw ArgumentOutOfRangeException("state");
}

void LoginWithEmailController::EnterState(LoginEmailSectionState state)
{
    if (const auto section = Section(state))
        section->OnStateEnter();
}

void LoginWithEmailController::SetDataForEnterCode(const std::string& email)
{
    // Offers the address to both sections, so the caller need not know which one keeps it.
    for (const auto state : {LoginEmailSectionState::EnterEmail, LoginEmailSectionState::EnterCode})
        if (const auto section = Section(state))
            section->SetStateData(email);
}

} // namespace Quadrel::Core
