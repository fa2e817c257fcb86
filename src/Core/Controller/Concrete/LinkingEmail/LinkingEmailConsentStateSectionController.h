/*
 * Declares the section that keeps one consent step in its members: SetStateData stores the
 * addresses, OnStateEnter settles the toggle, and the answer is added when the button is pressed.
 * Tracking reads these members, so they must be up to date before an event is sent.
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

class IPrefs;
class OptimizationServiceBase;
class SettingsModel;

/// The third section: whether the linked address may receive the game's news.
class LinkingEmailConsentStateSectionController final : public ILinkingEmailConsentStateSectionListener,
                                                        public ILinkingEmailSectionController
{
public:
    LinkingEmailConsentStateSectionController(Handle<ILinkingEmailListener> popup, LinkingEmailSectionServices services,
                                              std::shared_ptr<OptimizationServiceBase> experiments,
                                              std::shared_ptr<SettingsModel> settings, std::shared_ptr<IPrefs> prefs,
                                              std::shared_ptr<ILinkingEmailConsentView> view);

    void OnStateEnter() override;
    void SetStateData(const std::string& previousEmail, const std::string& newEmail, bool isEditingMode) override
    {
        // The stored step only feeds the tracking events; the view is not filled from it.
        _step = {previousEmail, newEmail, isEditingMode};
    }

    void OnReturnToGamePressed(bool isAccepted) override;
    void OnPrivacyPolicyButtonPressed() override;

private:
    // Started and forgotten by OnReturnToGamePressed, so it has to keep the section alive by
    // itself and handle failed calls with fallback values.
    Task<> Save(bool isAccepted);
    // With isSee true the event reports that the section was shown, with false that it was
    // answered; saved carries a result only in the second case.
    void TrackConsent(bool isSee, bool saved) const;

    // Locked before use, because the popup may be gone when an awaited call returns.
    Handle<ILinkingEmailListener> _popup;
    LinkingEmailSectionServices _services;
    std::shared_ptr<OptimizationServiceBase> _experiments;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<ILinkingEmailConsentView> _view;
    LinkingEmailStepData _step;
    // True until the first answer; Save overwrites it, and a later entry keeps the last answer.
    bool _isAccepted = true;
    // Set anew at each entry.
    bool _togglePreChecked = false;
};

} // namespace Quadrel::Core
