/*
 * Declares a section that needs nothing but the shared services and its own view: the popup enters
 * it through ILinkingEmailSectionController, and the view reports its button through the listener
 * interface.
 */
#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/Concrete/Email/EmailCodeSection.h"
#include "Core/Controller/Concrete/LinkingEmail/ILinkingEmailSectionController.h"
#include "Core/Controller/Concrete/LinkingEmail/LinkingEmailSectionServices.h"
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

/// The last section: the player must confirm the address from a mail before the reward.
class LinkingEmailConsentLastEmailStateSectionController final
    : public ILinkingEmailConsentLastEmailStateSectionListener,
      public ILinkingEmailSectionController
{
public:
    // Takes no handle to the popup, unlike the consent and enter-code sections, because it never
    // moves on to another section.
    LinkingEmailConsentLastEmailStateSectionController(LinkingEmailSectionServices services,
                                                       std::shared_ptr<ILinkingEmailConsentLastEmailView> view);

    void OnStateEnter() override;
    // Ignores the step data, because OnStateEnter asks the service for the address.
    void SetStateData(const std::string&, const std::string&, bool) override {}
    void OnReturnToGamePressed() override;

private:
    // A copy of the popup's bundle; its pointers still lead to the same services.
    LinkingEmailSectionServices _services;
    // May be null, so both methods check it before use.
    std::shared_ptr<ILinkingEmailConsentLastEmailView> _view;
};

} // namespace Quadrel::Core
