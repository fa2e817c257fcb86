#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Email/EmailEnterCodeView.h"
#include "Core/View/Concrete/Email/LoginWithEmailEnterEmailView.h"
#include "Core/View/Interface/Email/ILinkingEmailPopupView.h"
#include "Core/View/Interface/Email/ILoginWithEmailPopupView.h"

#include <memory>

namespace Quadrel::Core {

/// The e-mail sign-in popup's looks (see `LoginWithEmailPopup.qml`): the panel `contentParent` with the sections
/// `enterEmailSection` and `enterCodeSection`, hidden until their controllers show them.
class LoginWithEmailPopupView final : public AnimatedPopupMonoView, public ILoginWithEmailPopupView
{
public:
    std::shared_ptr<IEmailSectionView> GetChildView(LoginEmailSectionState state) override;

    const std::shared_ptr<LoginWithEmailEnterEmailView>& EnterEmail() const { return _enterEmail; }
    const std::shared_ptr<EmailEnterCodeView>& EnterCode() const { return _enterCode; }

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    std::shared_ptr<LoginWithEmailEnterEmailView> _enterEmail;
    std::shared_ptr<EmailEnterCodeView> _enterCode;
};

} // namespace Quadrel::Core
