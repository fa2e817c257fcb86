/*
 * Creates the two sections of the sign-in popup when it wakes and gives out the one that belongs
 * to a state.
 */
#include "Core/View/Concrete/Email/LoginWithEmailPopupView.h"

#include "Core/View/Interface/Email/ILinkingEmailPopupView.h"
#include "Core/View/Interface/Email/ILoginWithEmailPopupView.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void LoginWithEmailPopupView::Awake()
{
    AnimatedPopupMonoView::Awake();
    // Until the sections are created their pointers are null, and GetChildView would return null.
    _enterEmail = New<LoginWithEmailEnterEmailView>(OptionalField("enterEmailSection"), GetNode());
    _enterCode = New<EmailEnterCodeView>(OptionalField("enterCodeSection"), GetNode());
}

AnimatedPopupData LoginWithEmailPopupView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .LeftButton = {}, .RightButton = {}};
}

std::shared_ptr<IEmailSectionView> LoginWithEmailPopupView::GetChildView(LoginEmailSectionState state)
{
    switch (state) {
    case LoginEmailSectionState::EnterEmail: return _enterEmail;
    case LoginEmailSectionState::EnterCode: return _enterCode;
    }
    // Reached only by a value that matches neither case.
    throw ArgumentOutOfRangeException("state");
}

} // namespace Quadrel::Core
