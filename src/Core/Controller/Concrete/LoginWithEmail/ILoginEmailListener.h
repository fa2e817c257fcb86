/*
 * Lets a section of the e-mail sign-in popup move the popup on to another section without knowing
 * that section.
 */
#pragma once

#include "Core/Controller/Concrete/Email/EmailCodeSection.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginWithEmailController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Email/ILoginEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILoginEnterEmailView.h"
#include "Core/View/Interface/Email/ILoginWithEmailPopupView.h"

#include <string>

namespace Quadrel::Core {

/// What the popup's sections ask of the popup.
class ILoginEmailListener : public virtual Object
{
public:
    virtual void EnterState(LoginEmailSectionState state) = 0;
    // Call this before entering the enter-code state, because that section fills its view from the
    // address stored here.
    virtual void SetDataForEnterCode(const std::string& email) = 0;
};

} // namespace Quadrel::Core
