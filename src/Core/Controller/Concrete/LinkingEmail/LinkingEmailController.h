/*
 * Declares the popup that stands between the campaign code, which calls the overridden CanShow and
 * the view hooks, and the sections, which call back through ILinkingEmailListener. The popup owns
 * the sections and the services they share. The sections exist from LoadView until
 * OnViewUnloadStarted, and the methods that pass calls on to them accept that they may be missing.
 */
#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/Concrete/Email/EmailCodeSection.h"
#include "Core/Controller/Concrete/LinkingEmail/ILinkingEmailListener.h"
#include "Core/Controller/Concrete/LinkingEmail/ILinkingEmailSectionController.h"
#include "Core/Controller/Concrete/LinkingEmail/LinkingEmailConsentLastEmailStateSectionController.h"
#include "Core/Controller/Concrete/LinkingEmail/LinkingEmailConsentStateSectionController.h"
#include "Core/Controller/Concrete/LinkingEmail/LinkingEmailEnterCodeStateSectionController.h"
#include "Core/Controller/Concrete/LinkingEmail/LinkingEmailSectionServices.h"
#include "Core/Controller/Concrete/LinkingEmail/LinkingEnterEmailStateSectionController.h"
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

// Declared by name only, since the header just keeps shared pointers to them.
class IAudioController;
class IBasicPopupManager;
class IPrefs;
class OptimizationServiceBase;
class SettingsModel;
class UserModel;

/// The key of the e-mail linking popup.
class ILinkingEmailController : public virtual Object
{};

/// The campaign popup that links a verified e-mail address to a social-network account, so that the account can
/// sign in by e-mail while the network is down; the first link pays a chip reward.
class LinkingEmailController final : public BaseCampaignController,
                                     public ILinkingEmailController,
                                     public ILinkingEmailListener
{
public:
    // Handed to GetViewFromTop when the view is loaded.
    static constexpr int SortingOrder = 30;

    LinkingEmailController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                           const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    // Needs no view, so it can be asked before anything is loaded.
    bool CanShow() override;
    bool IsSuperior() const override { return true; }
    // Throws ArgumentOutOfRangeException for a value outside the known states, and does nothing
    // when the section is not built.
    void EnterState(LinkingEmailSectionState state) override;
    // Only stores the step in the enter-code section; nothing is shown until EnterState follows.
    void SetDataForEnterCode(const std::string& previousEmail, const std::string& newEmail,
                             bool isEditingMode) override;
    // Called by the enter-code section after a verified code, and by LoadView itself when the flow
    // starts with the consent, then with the same address twice.
    void SetDataForConsentMail(const std::string& previousEmail, const std::string& newEmail,
                               bool isEditingMode) override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    // The pointer does not own the section; it is null before LoadView has built it and after
    // OnViewUnloadStarted.
    ILinkingEmailSectionController* Section(LinkingEmailSectionState state) const;
    // Hides the popup and plays the chip animation; the post-close task ends when the animation
    // does.
    void OnRewardClaimed(std::int64_t chips);

    CampaignPtr _campaign;
    // Copied into each section, so replacing a pointer here later would not reach sections already
    // built.
    LinkingEmailSectionServices _services;
    std::shared_ptr<IAudioController> _audio;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<OptimizationServiceBase> _experiments;
    std::shared_ptr<IPrefs> _prefs;
    // This and the next three are built together in LoadView and reset together. A section with a
    // request under way can outlive its pointer here.
    std::shared_ptr<LinkingEnterEmailStateSectionController> _enterEmail;
    std::shared_ptr<LinkingEmailEnterCodeStateSectionController> _enterCode;
    std::shared_ptr<LinkingEmailConsentStateSectionController> _consent;
    std::shared_ptr<LinkingEmailConsentLastEmailStateSectionController> _lastEmail;
};

} // namespace Quadrel::Core
