/*
 * Gives the popup one way to drive its sections, whichever of them is current: hand over data,
 * then start the section.
 */
#pragma once

#include "Core/Controller/Concrete/Email/EmailCodeSection.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginWithEmailController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Email/ILoginEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILoginEnterEmailView.h"
#include "Core/View/Interface/Email/ILoginWithEmailPopupView.h"

#include <optional>
#include <string>

namespace Quadrel::Core {

class ILoginEmailSectionController : public virtual Object
{
public:
    // May run before SetOpenData, as the popup does for its first section, so starting must not
    // depend on the open data.
    virtual void OnStateEnter() = 0;
    virtual void SetStateData(const std::string& email) = 0;
    virtual void SetOpenData(const std::optional<LoginWithEmailControllerOpenData>& openData) = 0;
};

} // namespace Quadrel::Core
