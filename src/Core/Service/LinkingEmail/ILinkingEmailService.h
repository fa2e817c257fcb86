/*
 * Offers the linking flow to the popup: which step to open with, the address and code checks, the
 * consent question, and how the flow ends. The calls that reach a service return tasks, and
 * refusals come back as values such as false or a code. Changes of state and the end of the flow
 * are announced through the public events.
 */
#pragma once

#include "Core/Service/Login/ExtendedLoginData.h"
#include "Core/Service/Messaging/IMessagingService.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Quadrel::Core {

// `CodeNotEntered` stands for an address that is known but not yet verified.
enum class LinkingEmailState { None = 0, CodeNotEntered = 1, Verified = 2 };
QUADREL_ENUM(LinkingEmailState, None, CodeNotEntered, Verified)

enum class LinkingEmailStartFlow { DoNotOpen = 0, EnterEmail = 1, AnswerConsent = 2 };
QUADREL_ENUM(LinkingEmailStartFlow, DoNotOpen, EnterEmail, AnswerConsent)

/// Attaches a verified e-mail address to a social-network account, so that the e-mail sign-in can reach it later.
class ILinkingEmailService : public virtual Object
{
public:
    // Raised at completion when no reward goes out and no double opt-in page follows.
    Event<> OnLinkingEmailEditCompleted;
    // Carries the reward in chips; it is not raised again once the reward counts as given.
    Event<std::int64_t> OnRewardClaimed;
    Event<> OnLinkingEmailProcessCancelled;
    Event<LinkingEmailState> OnUserProfileLinkStatusChanged;

    virtual LinkingEmailState CurrentState() const = 0;
    virtual LinkingEmailStartFlow StartFlow() const = 0;
    virtual bool IsDisabled() const = 0;
    bool IsEmailLinked() const { return CurrentState() == LinkingEmailState::Verified; }
    virtual bool HasRewardGiven() const = 0;
    virtual bool IsPopupManuallyTriggered() const = 0;
    virtual std::int64_t GetChipReward() const = 0;
    virtual const std::string& GetEnteredEmail() const = 0;
    virtual Task<bool> IsEmailValid(std::string email) = 0;
    virtual Task<bool> InitiateEmail(std::string email) = 0;
    // The flag alone tells whether the address was linked. The number describes the code check, so
    // it can report success beside a false flag when a later step refuses.
    virtual Task<std::pair<bool, std::int32_t>> ValidateEmailCode(std::string code, std::string email) = 0;
    virtual Task<bool> SaveConsentValue(bool isAccepted) = 0;
    virtual Task<ShowConsentStatus> GetConsentStatusForEmail(std::string email) = 0;
    virtual Task<std::pair<bool, std::int32_t>> RequestCodeToEmail(std::string email) = 0;
    virtual void SetShowPopupRequestedByUser() = 0;
    virtual void SetPopupShown() = 0;
    virtual void CancelLinkingEmailProcess() = 0;
    // Ends a successful flow; `CancelLinkingEmailProcess` is the way out for an abandoned one.
    virtual void OnFlowComplete(bool giveReward, bool willShowDoubleOptin) = 0;
    virtual void SetLoginData(const ExtendedLoginData& loginData) = 0;
};

} // namespace Quadrel::Core
