/*
 * Creates the four sections of the linking popup when the popup wakes and hands out the one that
 * belongs to a given state.
 */
#include "Core/View/Concrete/Email/LinkingEmailPopupView.h"

#include "Core/View/Interface/Email/ILinkingEmailPopupView.h"
#include "Core/View/Interface/Email/ILoginWithEmailPopupView.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

// The section pointers are null until this has run, so GetChildView must not be asked for a
// section earlier.
void LinkingEmailPopupView::Awake()
{
    AnimatedPopupMonoView::Awake();
    _enterEmail = New<LinkingEnterEmailView>(OptionalField("enterEmailSection"), GetNode());
    _enterCode = New<EmailEnterCodeView>(OptionalField("enterCodeSection"), GetNode());
    _consent = New<LinkingEmailConsentView>(OptionalField("consentSection"), GetNode());
    _lastEmail = New<LinkingEmailConsentLastEmailView>(OptionalField("lastEmailSection"), GetNode());
}

AnimatedPopupData LinkingEmailPopupView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .LeftButton = {}, .RightButton = {}};
}

std::shared_ptr<IEmailSectionView> LinkingEmailPopupView::GetChildView(LinkingEmailSectionState state)
{
    switch (state) {
    case LinkingEmailSectionState::EnterEmail: return _enterEmail;
    case LinkingEmailSectionState::EnterCode: return _enterCode;
    case LinkingEmailSectionState::ConsentMail: return _consent;
    case LinkingEmailSectionState::LastConsentMail: return _lastEmail;
    }
    // A value that matches no case ends here; without a default case, a compiler that warns about
    // unhandled enum values can point at a state added later.
    throw ArgumentOutOfRangeException("state");
}

} // namespace Quadrel::Core
