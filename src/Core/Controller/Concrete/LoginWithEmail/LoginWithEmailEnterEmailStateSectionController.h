/*
 * Declares the login section where an address is entered. It stands between two sides: the view
 * reports closing, typing and the login button through one base, and the owning popup drives the
 * section through the other. The popup's calls that carry data are answered inline here, where the
 * open data is kept and the state data is dropped.
 */
#pragma once

#include "Core/Controller/Concrete/Email/EmailCodeSection.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginEmailListener.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginEmailSectionController.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginWithEmailController.h"
#include "Core/Controller/Concrete/LoginWithEmail/LoginEmailSectionServices.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Email/ILoginEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILoginEnterEmailView.h"
#include "Core/View/Interface/Email/ILoginWithEmailPopupView.h"
#include "Runtime/Handle.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

// Forward declarations are enough, since shared_ptr members may hold incomplete types even in the
// implicit destructor; code that calls these services needs their full headers.
class IDeviceIdProviderService;
class IWebService;
class UserModel;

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
    // This section takes nothing from the string, so passing one changes no state.
    void SetStateData(const std::string&) override {}
    // The last call wins: passing an empty optional clears data set earlier.
    void SetOpenData(const std::optional<LoginWithEmailControllerOpenData>& openData) override { _openData = openData; }

    void OnCloseButtonPressed() override;
    // The address comes by value, so a coroutine body keeps its own copy across suspensions.
    Task<bool> ValidateEmail(std::string email) override;
    void OnLoginButtonPressed(const std::string& email) override;

private:
    Task<> SendGetEmailListEvent();
    // By value for the same reason: the button handler only has a reference, which may not outlive
    // its call.
    Task<> RequestCode(std::string email);

    Handle<ILoginEmailListener> _popup;
    LoginEmailSectionServices _services;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IWebService> _web;
    std::shared_ptr<IDeviceIdProviderService> _deviceIds;
    std::shared_ptr<ILoginEnterEmailView> _view;
    // Empty until SetOpenData delivers a value.
    std::optional<LoginWithEmailControllerOpenData> _openData;
};

} // namespace Quadrel::Core
