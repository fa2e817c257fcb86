/*
 * Declares the enter-code section, which plugs the popup's state calls into the shared code-entry
 * base class by overriding how a code is submitted and resent.
 */
#pragma once

#include "Core/Controller/Concrete/Email/EmailCodeSection.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginEmailSectionController.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginWithEmailController.h"
#include "Core/Controller/Concrete/LoginWithEmail/LoginEmailSectionServices.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Email/ILoginEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILoginEnterEmailView.h"
#include "Core/View/Interface/Email/ILoginWithEmailPopupView.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// The second section: the code mailed to the address; a wrong one leaves the digits for the player to mend.
class LoginWithEmailEnterCodeStateSectionController final : public EmailCodeSection, public ILoginEmailSectionController
{
public:
    LoginWithEmailEnterCodeStateSectionController(LoginEmailSectionServices services,
                                                  std::shared_ptr<ILoginEnterCodeView> view);

    void OnStateEnter() override;
    // Has to come before OnStateEnter, which shows this address.
    void SetStateData(const std::string& email) override { _email = email; }
    void SetOpenData(const std::optional<LoginWithEmailControllerOpenData>& openData) override { _openData = openData; }

    void OnCloseButtonPressed() override;

private:
    Task<> Submit(std::string code) override;
    Task<> Resend() override;

    // A copy, whose shared pointers keep the services alive while a reply is pending.
    LoginEmailSectionServices _services;
    // Empty until the popup passes on the address to which the code was sent.
    std::string _email;
    // Read for tracking after a code check; while unset, the event gets the fallback origin.
    std::optional<LoginWithEmailControllerOpenData> _openData;
};

} // namespace Quadrel::Core
