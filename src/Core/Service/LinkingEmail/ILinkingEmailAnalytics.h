/*
 * Lets the linking popup report its steps without knowing how an analytics event is laid out. The
 * internal calls take the editing mode and the addresses involved, while the legal ones take two
 * ready-made texts or nothing.
 */
#pragma once

#include "Runtime/Object.h"

#include <string>

namespace Quadrel::Core {

/// The analytics of the linking popup. Empty addresses go out as "-1", flags as "1" or "0"; in editing mode the
/// reward is reported as 0.
class ILinkingEmailAnalytics : public virtual Object
{
public:
    virtual void TriggerInternalSeeEvent(const std::string& previousEmail, bool isOpenedByUser, bool isEditingMode) = 0;
    virtual void TriggerInternalClickEvent(bool isEditingMode, const std::string& previousEmail,
                                           const std::string& newEmail, bool clickResult) = 0;
    virtual void TriggerInternalVerifyEvent(bool isEditingMode, const std::string& previousEmail,
                                            const std::string& newEmail, bool verifyResult) = 0;
    // `isSee` separates showing the consent from answering it, and goes out as "see" or "click".
    // The last two flags tell how the toggle stood at first and what the user left it at.
    virtual void TriggerInternalConsentGivenEvent(bool isSee, bool isEditingMode, const std::string& previousEmail,
                                                  const std::string& newEmail, bool verifyResult,
                                                  bool isTogglePreChecked, bool userToggleValue) = 0;
    virtual void TriggerInternalDoubleOptInConsentSeeEvent(bool isEditingMode, const std::string& previousEmail,
                                                           const std::string& newEmail) = 0;
    // Both texts are passed on unchanged, so the caller answers for their wording.
    virtual void TriggerLegalEnterEmailEvent(const std::string& classString, const std::string& family) = 0;
    virtual void TriggerLegalVerificationEvent(const std::string& classString, const std::string& family) = 0;
    virtual void TriggerLegalDoubleOptInSeenEvent() = 0;
};

} // namespace Quadrel::Core
