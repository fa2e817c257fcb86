/*
 * Holds the four sections of the linking popup, created in Awake, and gives them out in two ways:
 * by state as the shared section interface, or one by one as their concrete types.
 */
#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Email/EmailEnterCodeView.h"
#include "Core/View/Concrete/Email/LinkingEmailConsentLastEmailView.h"
#include "Core/View/Concrete/Email/LinkingEmailConsentView.h"
#include "Core/View/Concrete/Email/LinkingEnterEmailView.h"
#include "Core/View/Interface/Email/ILinkingEmailPopupView.h"
#include "Core/View/Interface/Email/ILoginWithEmailPopupView.h"

#include <memory>

namespace Quadrel::Core {

/// The e-mail linking popup's looks (see `LinkingEmailPopup.qml`): the panel `contentParent` with the sections
/// `enterEmailSection`, `enterCodeSection`, `consentSection` and `lastEmailSection`.
class LinkingEmailPopupView final : public AnimatedPopupMonoView, public ILinkingEmailPopupView
{
public:
    // Throws ArgumentOutOfRangeException for a state without a section and returns null before
    // Awake has run.
    std::shared_ptr<IEmailSectionView> GetChildView(LinkingEmailSectionState state) override;

    // This and the next three return a reference to the member itself, valid only as long as the
    // popup; copy the pointer to keep a section longer.
    const std::shared_ptr<LinkingEnterEmailView>& EnterEmail() const { return _enterEmail; }
    const std::shared_ptr<EmailEnterCodeView>& EnterCode() const { return _enterCode; }
    const std::shared_ptr<LinkingEmailConsentView>& Consent() const { return _consent; }
    const std::shared_ptr<LinkingEmailConsentLastEmailView>& LastEmail() const { return _lastEmail; }

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    // Ownership is shared, so a section that a caller still holds outlives the popup's own
    // pointer.
    std::shared_ptr<LinkingEnterEmailView> _enterEmail;
    std::shared_ptr<EmailEnterCodeView> _enterCode;
    std::shared_ptr<LinkingEmailConsentView> _consent;
    std::shared_ptr<LinkingEmailConsentLastEmailView> _lastEmail;
};

} // namespace Quadrel::Core
