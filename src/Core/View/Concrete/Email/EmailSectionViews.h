#pragma once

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

#include <QPointer>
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

/// One section's item of an e-mail popup's QML, and the parts it names.
class EmailSectionItem
{
public:
    EmailSectionItem(QQuickItem* item, Platform::Node& node) : _item(item), _node(&node) {}

    QQuickItem* Item() const { return _item; }
    QQuickItem* Part(const char* field) const;
    std::string TextOf(const char* field) const;
    void SetText(const char* field, std::string_view text) const;
    void SetVisible(const char* field, bool visible) const;
    bool IsVisible(const char* field) const;
    /// The button of a part, with a click action; null when the part is missing.
    Engine::UiButton* Button(const char* field, std::function<void()> action) const;
    Engine::UiButton* Button(QQuickItem* item, std::function<void()> action) const;
    /// Lets presses on a text input reach Qt.
    void PassPointerToQt(QQuickItem& item) const;

private:
    QPointer<QQuickItem> _item;
    Platform::Node* _node;
};

/// The section views' common show and hide: the section's item is visible exactly while it is shown.
class EmailSectionView : public virtual IEmailSectionView
{
public:
    EmailSectionView(QQuickItem* item, Platform::Node& node) : Section(item, node) {}

    void Show() override;
    void Hide() override;
    bool IsShown() const override;

protected:
    EmailSectionItem Section;
};

/// The enter-code section (see `EmailEnterCode.qml`): a digit per slot, the cursor in the next empty one, resend
/// once until the code service refuses it, and submit enabled exactly when every slot holds a digit.
class EmailEnterCodeView final : public EmailSectionView, public IEmailEnterCodeView
{
public:
    EmailEnterCodeView(QQuickItem* item, Platform::Node& node);

    void SetListener(Handle<IEmailEnterCodeListener> listener) override { _listener = std::move(listener); }
    void Show() override;
    void FillView(const std::string& email) override;
    void OnEnteredCodeIsWrong() override;
    void OnResendCodeFailed() override;

    /// What the keypad, resend and submit do.
    void PressDigit(char digit);
    void PressDelete();
    void PressResend();
    void PressSubmit();

    std::string EnteredCode() const;
    bool IsSubmitEnabled() const { return _submitEnabled; }
    bool IsResendEnabled() const { return _resendEnabled; }
    std::size_t CurrentSlot() const { return _index; }

private:
    std::vector<QQuickItem*> Slots() const;
    bool AllDigitsEntered() const;
    void HideCursors() const;
    void ShowCursor() const;
    void SetSubmitEnabled(bool enabled);
    void SetResendEnabled(bool enabled);

    Handle<IEmailEnterCodeListener> _listener;
    Engine::UiButton* _submit = nullptr;
    Engine::UiButton* _resend = nullptr;
    std::size_t _index = 0;
    bool _submitEnabled = false;
    bool _resendEnabled = true;
};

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

/// The sign-in popup's address section (see `LoginWithEmailPopup.qml`).
class LoginWithEmailEnterEmailView final : public EmailSectionView, public ILoginEnterEmailView
{
public:
    static constexpr std::size_t MaxAddressRows = 3;

    LoginWithEmailEnterEmailView(QQuickItem* item, Platform::Node& node);

    void SetListener(Handle<ILoginEnterEmailStateSectionListener> listener) override
    {
        _listener = std::move(listener);
    }
    void OnRequestCodeToEmailFailed() override;
    void Fill(const std::string& userName) override;
    void FillEmailList(const std::vector<std::string>& addresses) override;

    /// What typing does: the change, then the end of editing.
    void Type(const std::string& email);
    void PressLogin();
    bool IsLoginEnabled() const { return _loginEnabled; }
    std::vector<std::string> AddressRows() const;

private:
    void OnChanged();
    void OnEditingFinished();
    void SetLoginEnabled(bool enabled);
    std::vector<QQuickItem*> Rows() const;

    Handle<ILoginEnterEmailStateSectionListener> _listener;
    EmailAddressInput _input;
    Engine::UiButton* _login = nullptr;
    bool _loginEnabled = false;
    /// Counts the checks asked, so that an answer to an older one changes nothing.
    int _check = 0;
};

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

    void Type(const std::string& email);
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
    EmailAddressInput _input;
    Engine::UiButton* _connect = nullptr;
    Engine::UiButton* _edit = nullptr;
    LinkingEmailState _state = LinkingEmailState::None;
    std::string _enteredEmail;
    bool _connectEnabled = false;
    bool _editEnabled = false;
    int _check = 0;
};

/// The linking popup's consent section: the news toggle, the reward and return to the game.
class LinkingEmailConsentView final : public EmailSectionView, public ILinkingEmailConsentView
{
public:
    LinkingEmailConsentView(QQuickItem* item, Platform::Node& node);

    void SetListener(Handle<ILinkingEmailConsentStateSectionListener> listener) override
    {
        _listener = std::move(listener);
    }
    void Fill(bool rewardClaimed, std::int64_t chipReward, bool isTogglePreChecked) override;

    void PressToggle();
    bool IsToggleOn() const { return _toggleOn; }

private:
    void SetToggle(bool on);

    Handle<ILinkingEmailConsentStateSectionListener> _listener;
    bool _toggleOn = false;
};

/// The linking popup's last section: the address must still be confirmed from the mail sent to it.
class LinkingEmailConsentLastEmailView final : public EmailSectionView, public ILinkingEmailConsentLastEmailView
{
public:
    LinkingEmailConsentLastEmailView(QQuickItem* item, Platform::Node& node);

    void SetListener(Handle<ILinkingEmailConsentLastEmailStateSectionListener> listener) override
    {
        _listener = std::move(listener);
    }
    void Fill(const std::string& email, std::int64_t chipReward) override;

private:
    Handle<ILinkingEmailConsentLastEmailStateSectionListener> _listener;
};

} // namespace Quadrel::Core
