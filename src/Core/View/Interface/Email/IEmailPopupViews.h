#pragma once

#include "Core/Service/LinkingEmail/ILinkingEmailService.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Enum.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// One section of an e-mail popup; the popup shows one at a time.
class IEmailSectionView : public virtual Object
{
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

/// The enter-code section, shared by the sign-in and the linking popup: digit slots filled by a keypad, resend,
/// submit and close.
class IEmailEnterCodeListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    virtual void OnSubmitCodePressed(const std::string& code) = 0;
    virtual void OnResendCodeButtonPressed() = 0;
};

class IEmailEnterCodeView : public virtual IEmailSectionView
{
public:
    virtual void SetListener(Handle<IEmailEnterCodeListener> listener) = 0;
    virtual void FillView(const std::string& email) = 0;
    virtual void OnEnteredCodeIsWrong() = 0;
    /// A resend that the code service refused: the request text comes back and the button may be pressed again.
    virtual void OnResendCodeFailed() = 0;
};

// The sign-in popup.

enum class LoginEmailSectionState { EnterEmail = 0, EnterCode = 1 };
QUADREL_ENUM(LoginEmailSectionState, EnterEmail, EnterCode)

class ILoginEnterEmailStateSectionListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    /// Whether the web API accepts the address for signing in.
    virtual Task<bool> ValidateEmail(std::string email) = 0;
    virtual void OnLoginButtonPressed(const std::string& email) = 0;
};

class ILoginEnterEmailView : public virtual IEmailSectionView
{
public:
    virtual void SetListener(Handle<ILoginEnterEmailStateSectionListener> listener) = 0;
    virtual void OnRequestCodeToEmailFailed() = 0;
    virtual void Fill(const std::string& userName) = 0;
    /// The addresses already linked on this device; up to three are offered.
    virtual void FillEmailList(const std::vector<std::string>& addresses) = 0;
};

using ILoginEnterCodeView = IEmailEnterCodeView;
using ILoginEnterCodeStateSectionListener = IEmailEnterCodeListener;

class ILoginWithEmailPopupView : public virtual IView
{
public:
    /// Throws `ArgumentOutOfRangeException` for a state that is not a section.
    virtual std::shared_ptr<IEmailSectionView> GetChildView(LoginEmailSectionState state) = 0;
};

// The linking popup.

enum class LinkingEmailSectionState { EnterEmail = 0, EnterCode = 1, ConsentMail = 2, LastConsentMail = 3 };
QUADREL_ENUM(LinkingEmailSectionState, EnterEmail, EnterCode, ConsentMail, LastConsentMail)

class ILinkingEnterEmailStateSectionListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    /// Whether the address is free for linking.
    virtual Task<bool> ValidateEmail(std::string email) = 0;
    virtual void OnSubmitButtonPressed(const std::string& email) = 0;
    virtual void OnEditButtonPressed(const std::string& email) = 0;
    virtual void OnPrivacyPolicyButtonPressed() = 0;
};

class ILinkingEnterEmailView : public virtual IEmailSectionView
{
public:
    virtual void SetListener(Handle<ILinkingEnterEmailStateSectionListener> listener) = 0;
    virtual void Fill(LinkingEmailState state, const std::string& enteredEmail, const std::string& userName,
                      std::int64_t chipReward) = 0;
    virtual void OnRequestCodeToEmailFailed() = 0;
};

using ILinkingEmailEnterCodeView = IEmailEnterCodeView;
using ILinkingEmailEnterCodeStateSectionListener = IEmailEnterCodeListener;

class ILinkingEmailConsentStateSectionListener : public virtual Object
{
public:
    virtual void OnReturnToGamePressed(bool isAccepted) = 0;
    virtual void OnPrivacyPolicyButtonPressed() = 0;
};

class ILinkingEmailConsentView : public virtual IEmailSectionView
{
public:
    virtual void SetListener(Handle<ILinkingEmailConsentStateSectionListener> listener) = 0;
    virtual void Fill(bool rewardClaimed, std::int64_t chipReward, bool isTogglePreChecked) = 0;
};

class ILinkingEmailConsentLastEmailStateSectionListener : public virtual Object
{
public:
    virtual void OnReturnToGamePressed() = 0;
};

class ILinkingEmailConsentLastEmailView : public virtual IEmailSectionView
{
public:
    virtual void SetListener(Handle<ILinkingEmailConsentLastEmailStateSectionListener> listener) = 0;
    virtual void Fill(const std::string& email, std::int64_t chipReward) = 0;
};

class ILinkingEmailPopupView : public virtual IView
{
public:
    /// Throws `ArgumentOutOfRangeException` for a state that is not a section.
    virtual std::shared_ptr<IEmailSectionView> GetChildView(LinkingEmailSectionState state) = 0;
};

} // namespace Quadrel::Core
