/*
 * Declares the controller behind a view for entering an email address, one section of a larger
 * popup. The view calls in through the listener methods for closing, validating, submitting,
 * editing and the privacy page, and the popup enters the section through OnStateEnter. Submitting
 * and editing each pair a plain press handler with a private method that returns a task.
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

// Declared only: the members hold these classes by shared_ptr, which accepts an incomplete type,
// so the header does not need their includes.
class IBasicPopupManager;
class SettingsModel;
class UserModel;

/// The first section: an address to link, or a new one for an address already linked.
class LinkingEnterEmailStateSectionController final : public ILinkingEnterEmailStateSectionListener,
                                                      public ILinkingEmailSectionController
{
public:
    /// The setting of the privacy page's host, to which "privacy/" and the language code are added.
    static constexpr std::string_view PrivacyPolicyHostSetting = "PrivacyPolicyHost";

    LinkingEnterEmailStateSectionController(Handle<ILinkingEmailListener> popup, LinkingEmailSectionServices services,
                                            std::shared_ptr<IBasicPopupManager> popups, std::shared_ptr<UserModel> user,
                                            std::shared_ptr<SettingsModel> settings,
                                            std::shared_ptr<ILinkingEnterEmailView> view);

    void OnStateEnter() override;
    // This section takes no state data, so the three values handed to it are dropped.
    void SetStateData(const std::string&, const std::string&, bool) override {}

    void OnCloseButtonPressed() override;
    Task<bool> ValidateEmail(std::string email) override;
    void OnSubmitButtonPressed(const std::string& email) override;
    void OnEditButtonPressed(const std::string& email) override;
    void OnPrivacyPolicyButtonPressed() override;

    /// Opens the privacy page in the language of the game.
    static void OpenPrivacyPolicy(const std::shared_ptr<SettingsModel>& settings);

private:
    // Submit and Edit take the address by value, so the task can own its copy; the press handlers
    // get only a reference, which need not outlast their call.
    Task<> Submit(std::string email);
    Task<> Edit(std::string email);
    void ShowGenericError() const;

    // A Handle has to be locked and the result checked before use, as the lobby controllers do
    // with their Context; the shared pointers below keep their objects alive instead.
    Handle<ILinkingEmailListener> _popup;
    LinkingEmailSectionServices _services;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<ILinkingEnterEmailView> _view;
    std::string _lastEnteredEmail;
    bool _isOpenedByUser = false;
};

} // namespace Quadrel::Core
