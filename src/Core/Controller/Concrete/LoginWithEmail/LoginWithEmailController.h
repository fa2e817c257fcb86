#pragma once

#include "Core/Controller/Concrete/Email/EmailCodeSection.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginEmailListener.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginEmailSectionController.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginWithEmailController.h"
#include "Core/Controller/Concrete/LoginWithEmail/LoginEmailSectionServices.h"
#include "Core/Controller/Concrete/LoginWithEmail/LoginWithEmailEnterCodeStateSectionController.h"
#include "Core/Controller/Concrete/LoginWithEmail/LoginWithEmailEnterEmailStateSectionController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Email/ILoginEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILoginEnterEmailView.h"
#include "Core/View/Interface/Email/ILoginWithEmailPopupView.h"
#include "Runtime/Handle.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class IDeviceIdProviderService;
class IWebService;
class UserModel;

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
