#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Controller/Concrete/Email/EmailCodeSection.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginWithEmailController.h"
#include "Core/View/Interface/Email/ILoginEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILoginEnterEmailView.h"
#include "Core/View/Interface/Email/ILoginWithEmailPopupView.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class IDeviceIdProviderService;
class ILoadingController;
class ILoginWithEmailAnalytics;
class ILoginWithEmailService;
class ITrackService;
class IWebService;
class TarvoDeviceInfo;
class UserModel;

/// What the popup's sections ask of the popup.
class ILoginEmailListener : public virtual Object
{
public:
    virtual void EnterState(LoginEmailSectionState state) = 0;
    virtual void SetDataForEnterCode(const std::string& email) = 0;
};

class ILoginEmailSectionController : public virtual Object
{
public:
    virtual void OnStateEnter() = 0;
    virtual void SetStateData(const std::string& email) = 0;
    virtual void SetOpenData(const std::optional<LoginWithEmailControllerOpenData>& openData) = 0;
};

/// What both sections of the sign-in popup share: the service, the overlay and the tracking of the popup's events.
struct LoginEmailSectionServices
{
    std::shared_ptr<ILoginWithEmailService> Service;
    std::shared_ptr<ILoginWithEmailAnalytics> Analytics;
    std::shared_ptr<ILoadingController> Loading;
    std::shared_ptr<ITrackService> Tracking;
    std::shared_ptr<TarvoDeviceInfo> Device;

    void ShowLoading() const;
    void HideLoading() const;
    /// One of the popup's own "email_login" events, of the origin that the open data gives.
    void Track(const std::optional<LoginWithEmailControllerOpenData>& openData, std::string kingdom, std::string genus,
               std::int64_t value, std::string attribute) const;
};

/// The first section: the player's address, with the addresses this device linked before, checked by the web API
/// while typing; a code is requested for it.
class LoginWithEmailEnterEmailStateSectionController final : public ILoginEnterEmailStateSectionListener,
                                                             public ILoginEmailSectionController
{
public:
    LoginWithEmailEnterEmailStateSectionController(Handle<ILoginEmailListener> popup,
                                                   LoginEmailSectionServices services, std::shared_ptr<UserModel> user,
                                                   std::shared_ptr<IWebService> web,
                                                   std::shared_ptr<IDeviceIdProviderService> deviceIds,
                                                   std::shared_ptr<ILoginEnterEmailView> view);

    void OnStateEnter() override;
    void SetStateData(const std::string&) override {}
    void SetOpenData(const std::optional<LoginWithEmailControllerOpenData>& openData) override { _openData = openData; }

    void OnCloseButtonPressed() override;
    Task<bool> ValidateEmail(std::string email) override;
    void OnLoginButtonPressed(const std::string& email) override;

private:
    Task<> SendGetEmailListEvent();
    Task<> RequestCode(std::string email);

    Handle<ILoginEmailListener> _popup;
    LoginEmailSectionServices _services;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IWebService> _web;
    std::shared_ptr<IDeviceIdProviderService> _deviceIds;
    std::shared_ptr<ILoginEnterEmailView> _view;
    std::optional<LoginWithEmailControllerOpenData> _openData;
};

/// The second section: the code mailed to the address; a wrong one leaves the digits for the player to mend.
class LoginWithEmailEnterCodeStateSectionController final : public EmailCodeSection, public ILoginEmailSectionController
{
public:
    LoginWithEmailEnterCodeStateSectionController(LoginEmailSectionServices services,
                                                  std::shared_ptr<ILoginEnterCodeView> view);

    void OnStateEnter() override;
    void SetStateData(const std::string& email) override { _email = email; }
    void SetOpenData(const std::optional<LoginWithEmailControllerOpenData>& openData) override { _openData = openData; }

    void OnCloseButtonPressed() override;

private:
    Task<> Submit(std::string code) override;
    Task<> Resend() override;

    LoginEmailSectionServices _services;
    std::string _email;
    std::optional<LoginWithEmailControllerOpenData> _openData;
};

/// The e-mail sign-in popup of the login screen: it proves an address by a mailed code, and the e-mail sign-in
/// service then tells the login screen to sign that address's account in.
class LoginWithEmailController final : public DisposableBaseController<LoginWithEmailControllerOpenData>,
                                       public ILoginWithEmailController,
                                       public ILoginEmailListener
{
public:
    /// Above the login screen and its panels, below the message popups.
    static constexpr int SortingOrder = 30;

    LoginWithEmailController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsSuperior() const override { return true; }
    void EnterState(LoginEmailSectionState state) override;
    void SetDataForEnterCode(const std::string& email) override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    /// Null until the view is there.
    ILoginEmailSectionController* Section(LoginEmailSectionState state) const;

    LoginEmailSectionServices _services;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IWebService> _web;
    std::shared_ptr<IDeviceIdProviderService> _deviceIds;
    std::shared_ptr<LoginWithEmailEnterEmailStateSectionController> _enterEmail;
    std::shared_ptr<LoginWithEmailEnterCodeStateSectionController> _enterCode;
};

} // namespace Quadrel::Core
