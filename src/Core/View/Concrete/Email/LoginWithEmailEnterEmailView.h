/*
 * Takes an address for signing in, typed or picked from a list, and lets login through only after
 * the listener has accepted it. SetListener has to come before the first end of editing, since
 * without a listener no check is asked and login stays closed. Fill resets the section and
 * FillEmailList fills the rows, independently of each other.
 */
#pragma once

#include "Core/View/Concrete/Email/EmailAddressInput.h"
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
#include <vector>

namespace Platform {
class Node;
}

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The sign-in popup's address section (see `LoginWithEmailPopup.qml`).
class LoginWithEmailEnterEmailView final : public EmailSectionView, public ILoginEnterEmailView
{
public:
    // Upper limit for the addresses shown; a longer list is cut to its first entries.
    static constexpr std::size_t MaxAddressRows = 3;

    LoginWithEmailEnterEmailView(QQuickItem* item, Platform::Node& node);

    void SetListener(Handle<ILoginEnterEmailStateSectionListener> listener) override
    {
        _listener = std::move(listener);
    }
    void OnRequestCodeToEmailFailed() override;
    // The name has no effect on what this section shows.
    void Fill(const std::string& userName) override;
    void FillEmailList(const std::vector<std::string>& addresses) override;

    /// What typing does: the change, then the end of editing.
    void Type(const std::string& email);
    void PressLogin();
    bool IsLoginEnabled() const { return _loginEnabled; }
    // Texts of the rows visible right now, in row order.
    std::vector<std::string> AddressRows() const;

private:
    void OnChanged();
    void OnEditingFinished();
    void SetLoginEnabled(bool enabled);
    // Looked up anew on each call, so the pointers are for immediate use and not for keeping.
    std::vector<QQuickItem*> Rows() const;

    Handle<ILoginEnterEmailStateSectionListener> _listener;
    EmailAddressInput _input;
    Engine::UiButton* _login = nullptr;
    // Changed only through SetLoginEnabled, which keeps the button in step; PressLogin relies on
    // this flag.
    bool _loginEnabled = false;
    /// Counts the checks asked, so that an answer to an older one changes nothing.
    int _check = 0;
};

} // namespace Quadrel::Core
