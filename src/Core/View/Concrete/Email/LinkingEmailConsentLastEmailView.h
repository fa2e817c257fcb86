/*
 * Shows the address a mail went to together with the reward, and passes presses on its buttons to
 * the listener handed in by SetListener.
 */
#pragma once

#include "Core/View/Concrete/Email/EmailSectionView.h"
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
#include "Runtime/Handle.h"

#include <QQuickItem>

#include <string>

namespace Platform {
class Node;
}

namespace Quadrel::Core {

/// The linking popup's last section: the address must still be confirmed from the mail sent to it.
class LinkingEmailConsentLastEmailView final : public EmailSectionView, public ILinkingEmailConsentLastEmailView
{
public:
    LinkingEmailConsentLastEmailView(QQuickItem* item, Platform::Node& node);

    // The constructor wires the buttons before a listener is known; the handlers look at the
    // handle on each press, so a listener set or replaced later takes effect at once.
    void SetListener(Handle<ILinkingEmailConsentLastEmailStateSectionListener> listener) override
    {
        _listener = std::move(listener);
    }
    // A chipReward of 0 is read as already claimed, so there is no separate flag for it as in the
    // consent section.
    void Fill(const std::string& email, std::int64_t chipReward) override;

private:
    // Has to be locked before use; when that yields nothing, the press is dropped.
    Handle<ILinkingEmailConsentLastEmailStateSectionListener> _listener;
};

} // namespace Quadrel::Core
