/*
 * Declares how a section of the email linking popup calls back into it: one call names the state
 * to enter, and two others hand over the addresses and editing flag for the code step and the
 * consent step.
 */
#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/Concrete/Email/EmailCodeSection.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentLastEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentLastEmailView.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentView.h"
#include "Core/View/Interface/Email/ILinkingEmailPopupView.h"
#include "Core/View/Interface/Email/ILinkingEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEnterEmailView.h"

#include <string>

namespace Quadrel::Core {

/// What the popup's sections ask of the popup.
class ILinkingEmailListener : public virtual Object
{
public:
    virtual void EnterState(LinkingEmailSectionState state) = 0;
    // Both addresses are plain strings, so swapping them compiles without complaint. The previous
    // one comes first, here, in SetDataForConsentMail and in the section's SetStateData.
    virtual void SetDataForEnterCode(const std::string& previousEmail, const std::string& newEmail,
                                     bool isEditingMode) = 0;
    virtual void SetDataForConsentMail(const std::string& previousEmail, const std::string& newEmail,
                                       bool isEditingMode) = 0;
};

} // namespace Quadrel::Core
