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
#include <vector>

namespace Platform {
class Node;
}

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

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

} // namespace Quadrel::Core
