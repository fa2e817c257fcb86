/*
 * The sign-in counterpart of the linking popup, with an address step and a code step. Both popups
 * alias the same code-entry view and listener, so the alias names are one type and cannot tell
 * overloads apart.
 */
#pragma once

#include "Core/View/Interface/Email/IEmailEnterCodeListener.h"
#include "Core/View/Interface/Email/IEmailEnterCodeView.h"
#include "Core/View/Interface/Email/IEmailSectionView.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Enum.h"

#include <memory>

namespace Quadrel::Core {

// Shares the values 0 and 1 with the linking enum, but the two scoped types do not convert into
// each other.
enum class LoginEmailSectionState { EnterEmail = 0, EnterCode = 1 };
QUADREL_ENUM(LoginEmailSectionState, EnterEmail, EnterCode)

using ILoginEnterCodeView = IEmailEnterCodeView;

using ILoginEnterCodeStateSectionListener = IEmailEnterCodeListener;

class ILoginWithEmailPopupView : public virtual IView
{
public:
    /// Throws `ArgumentOutOfRangeException` for a state that is not a section.
    virtual std::shared_ptr<IEmailSectionView> GetChildView(LoginEmailSectionState state) = 0;
};

} // namespace Quadrel::Core
