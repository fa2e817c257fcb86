#pragma once

#include "Core/View/Concrete/Email/EmailSectionItem.h"
#include "Core/View/Interface/Email/IEmailEnterCodeListener.h"
#include "Core/View/Interface/Email/IEmailEnterCodeView.h"
#include "Core/View/Interface/Email/IEmailSectionView.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentLastEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentLastEmailView.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentView.h"
#include "Core/View/Interface/Email/ILinkingEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEnterEmailView.h"
#include "Core/View/Interface/Email/ILoginEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILoginEnterEmailView.h"

#include <string>

namespace Quadrel::Core {

/// The address part that both enter-e-mail sections share: the input, its format check on every change and the
/// input blocker raised while the server checks an address.
class EmailAddressInput
{
public:
    EmailAddressInput(const EmailSectionItem& section, std::function<void()> onChanged,
                      std::function<void()> onEditingFinished);

    std::string Text() const;
    void SetText(const std::string& text) const;
    void SetEnabled(bool enabled) const;
    void SetBlocked(bool blocked) const;

private:
    const EmailSectionItem& _section;
};

} // namespace Quadrel::Core
