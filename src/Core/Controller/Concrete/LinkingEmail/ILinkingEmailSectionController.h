/*
 * Declares the two calls a section of the email linking popup answers to, and a plain struct
 * holding the same three values that SetStateData passes.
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

class ILinkingEmailSectionController : public virtual Object
{
public:
    // Carries no data, so the addresses a section needs on entering have to reach it separately,
    // through SetStateData.
    virtual void OnStateEnter() = 0;
    virtual void SetStateData(const std::string& previousEmail, const std::string& newEmail, bool isEditingMode) = 0;
};

/// The step data that the code and consent sections keep.
struct LinkingEmailStepData
{
    std::string PreviousEmail;
    std::string NewEmail;
    // False until set, so a new step starts outside editing mode with both addresses empty.
    bool IsEditingMode = false;
};

} // namespace Quadrel::Core
