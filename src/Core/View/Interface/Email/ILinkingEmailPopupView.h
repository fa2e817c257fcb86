/*
 * Maps each step of e-mail linking to the section that shows it, so a caller can switch steps
 * through the common Show and Hide.
 */
#pragma once

#include "Core/View/Interface/Email/IEmailEnterCodeListener.h"
#include "Core/View/Interface/Email/IEmailEnterCodeView.h"
#include "Core/View/Interface/Email/IEmailSectionView.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Enum.h"

#include <memory>

namespace Quadrel::Core {

// A new section needs its name both here and in the QUADREL_ENUM line, which repeats the list.
enum class LinkingEmailSectionState { EnterEmail = 0, EnterCode = 1, ConsentMail = 2, LastConsentMail = 3 };
QUADREL_ENUM(LinkingEmailSectionState, EnterEmail, EnterCode, ConsentMail, LastConsentMail)

using ILinkingEmailEnterCodeView = IEmailEnterCodeView;

using ILinkingEmailEnterCodeStateSectionListener = IEmailEnterCodeListener;

// The consent and address sections inherit IEmailSectionView virtually, so reaching their Fill or
// SetListener from the returned pointer takes a dynamic cast; a static one does not compile.
class ILinkingEmailPopupView : public virtual IView
{
public:
    /// Throws `ArgumentOutOfRangeException` for a state that is not a section.
    virtual std::shared_ptr<IEmailSectionView> GetChildView(LinkingEmailSectionState state) = 0;
};

} // namespace Quadrel::Core
