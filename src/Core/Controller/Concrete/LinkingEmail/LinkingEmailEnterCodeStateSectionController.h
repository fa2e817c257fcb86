/*
 * Declares the section that joins two roles: EmailCodeSection gives it the code entry, and
 * ILinkingEmailSectionController lets the popup hand it a step and enter it. The step stays
 * unchanged while the player tries codes, so each attempt and each resend goes to the same
 * address.
 */
#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/Concrete/Email/EmailCodeSection.h"
#include "Core/Controller/Concrete/LinkingEmail/ILinkingEmailListener.h"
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
#include "Runtime/Handle.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// The second section: the code mailed to the new address.
class LinkingEmailEnterCodeStateSectionController final : public EmailCodeSection, public ILinkingEmailSectionController
{
public:
    // The view is passed on to EmailCodeSection, which is why this class has no view member of its
    // own.
    LinkingEmailEnterCodeStateSectionController(Handle<ILinkingEmailListener> popup,
                                                LinkingEmailSectionServices services,
                                                std::shared_ptr<ILinkingEmailEnterCodeView> view);

    void OnStateEnter() override;
    void SetStateData(const std::string& previousEmail, const std::string& newEmail, bool isEditingMode) override
    {
        // Replaces the whole step, so nothing of an earlier address remains.
        _step = {previousEmail, newEmail, isEditingMode};
    }

    void OnCloseButtonPressed() override;

private:
    // Takes the code by value, since a coroutine may still need it after the caller's string is
    // gone.
    Task<> Submit(std::string code) override;
    Task<> Resend() override;

    // Locked only when the consent section is to be opened; if the popup is gone, the handover is
    // skipped.
    Handle<ILinkingEmailListener> _popup;
    LinkingEmailSectionServices _services;
    // NewEmail is the address the code belongs to; the other two fields serve tracking and are
    // passed on to the consent section.
    LinkingEmailStepData _step;
};

} // namespace Quadrel::Core
