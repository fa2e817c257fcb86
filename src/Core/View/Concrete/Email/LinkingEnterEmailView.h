/*
 * Offers a field for an address with a connect and an edit button, each with its own enabled flag.
 * Fill gives the known address and its state, against which later input is judged. Typing, the end
 * of editing and the listener's answer all lead to ApplyInputStatus, which sets both flags.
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

namespace Platform {
class Node;
}

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The linking popup's address section (see `LinkingEmailPopup.qml`): a new address to connect, or, once one is
/// verified, a different one to change to.
class LinkingEnterEmailView final : public EmailSectionView, public ILinkingEnterEmailView
{
public:
    LinkingEnterEmailView(QQuickItem* item, Platform::Node& node);

    void SetListener(Handle<ILinkingEnterEmailStateSectionListener> listener) override
    {
        _listener = std::move(listener);
    }
    void Fill(LinkingEmailState state, const std::string& enteredEmail, const std::string& userName,
              std::int64_t chipReward) override;
    void OnRequestCodeToEmailFailed() override;

    // Sets the text and then ends the editing, so the listener is asked just as after typing by
    // hand.
    void Type(const std::string& email);
    // Does nothing unless connect is enabled and the text is still a well-formed address.
    void PressConnect();
    void PressEdit();
    bool IsConnectEnabled() const { return _connectEnabled; }
    bool IsEditEnabled() const { return _editEnabled; }
    std::string ErrorText() const;

private:
    /// Whether the address may be connected or changed to; with `updateTexts`, the error text says why not.
    void ApplyInputStatus(const std::string& email, bool exists, bool updateTexts);
    void OnEditingFinished();
    void SetConnectEnabled(bool enabled);
    void SetEditEnabled(bool enabled);

    Handle<ILinkingEnterEmailStateSectionListener> _listener;
    // Its callbacks use members declared further down, which are initialised later, so they may
    // run only once construction is done.
    EmailAddressInput _input;
    Engine::UiButton* _connect = nullptr;
    Engine::UiButton* _edit = nullptr;
    LinkingEmailState _state = LinkingEmailState::None;
    // The address given by the last Fill, empty if none is known; typing does not change it.
    std::string _enteredEmail;
    bool _connectEnabled = false;
    bool _editEnabled = false;
    // Number of the latest end of editing; an answer that carries an older number is ignored.
    int _check = 0;
};

} // namespace Quadrel::Core
