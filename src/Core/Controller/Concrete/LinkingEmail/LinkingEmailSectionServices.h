/*
 * Declares the bundle of services that the popup fills once and gives to its sections by value. A
 * copy costs a few shared pointers and keeps the services alive for a section that outlives the
 * popup.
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

#include <memory>
#include <string>

namespace Quadrel::Core {

class ILinkingEmailAnalytics;
class ILinkingEmailService;
class ILoadingController;

/// What the sections share: the linking service with its tracking, and the loading overlay.
struct LinkingEmailSectionServices
{
    // LinkingEmailController fills these by designated initializers, so their order must match the
    // one used there. Sections have to check Service themselves, as no wrapper does it for them.
    std::shared_ptr<ILinkingEmailService> Service;
    std::shared_ptr<ILinkingEmailAnalytics> Analytics;
    std::shared_ptr<ILoadingController> Loading;

    void ShowLoading() const;
    void HideLoading() const;
    // Call with "fail" and the error code as text, or leave the family out for steps such as
    // "view" and "submit".
    void LegalEnterEmail(const std::string& word, const std::string& family = {}) const;
    void LegalVerification(const std::string& word, const std::string& family = {}) const;
};

} // namespace Quadrel::Core
