#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/Concrete/Email/EmailCodeSection.h"
#include "Core/Model/Campaign/Campaigns.h"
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

class IAudioController;
class IBasicPopupManager;
class ILinkingEmailAnalytics;
class ILinkingEmailService;
class ILoadingController;
class IPrefs;
class OptimizationServiceBase;
class SettingsModel;
class UserModel;

/// The key of the e-mail linking popup.
class ILinkingEmailController : public virtual Object
{};

/// What the popup's sections ask of the popup.
class ILinkingEmailListener : public virtual Object
{
public:
    virtual void EnterState(LinkingEmailSectionState state) = 0;
    virtual void SetDataForEnterCode(const std::string& previousEmail, const std::string& newEmail,
                                     bool isEditingMode) = 0;
    virtual void SetDataForConsentMail(const std::string& previousEmail, const std::string& newEmail,
                                       bool isEditingMode) = 0;
};

class ILinkingEmailSectionController : public virtual Object
{
public:
    virtual void OnStateEnter() = 0;
    virtual void SetStateData(const std::string& previousEmail, const std::string& newEmail, bool isEditingMode) = 0;
};

/// What the sections share: the linking service with its tracking, and the loading overlay.
struct LinkingEmailSectionServices
{
    std::shared_ptr<ILinkingEmailService> Service;
    std::shared_ptr<ILinkingEmailAnalytics> Analytics;
    std::shared_ptr<ILoadingController> Loading;

    void ShowLoading() const;
    void HideLoading() const;
    void LegalEnterEmail(const std::string& word, const std::string& family = {}) const;
    void LegalVerification(const std::string& word, const std::string& family = {}) const;
};

/// The step data that the code and consent sections keep.
struct LinkingEmailStepData
{
    std::string PreviousEmail;
    std::string NewEmail;
    bool IsEditingMode = false;
};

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
    void SetStateData(const std::string&, const std::string&, bool) override {}

    void OnCloseButtonPressed() override;
    Task<bool> ValidateEmail(std::string email) override;
    void OnSubmitButtonPressed(const std::string& email) override;
    void OnEditButtonPressed(const std::string& email) override;
    void OnPrivacyPolicyButtonPressed() override;

    /// Opens the privacy page in the language of the game.
    static void OpenPrivacyPolicy(const std::shared_ptr<SettingsModel>& settings);

private:
    Task<> Submit(std::string email);
    Task<> Edit(std::string email);
    void ShowGenericError() const;

    Handle<ILinkingEmailListener> _popup;
    LinkingEmailSectionServices _services;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<ILinkingEnterEmailView> _view;
    std::string _lastEnteredEmail;
    bool _isOpenedByUser = false;
};

/// The second section: the code mailed to the new address.
class LinkingEmailEnterCodeStateSectionController final : public EmailCodeSection, public ILinkingEmailSectionController
{
public:
    LinkingEmailEnterCodeStateSectionController(Handle<ILinkingEmailListener> popup,
                                                LinkingEmailSectionServices services,
                                                std::shared_ptr<ILinkingEmailEnterCodeView> view);

    void OnStateEnter() override;
    void SetStateData(const std::string& previousEmail, const std::string& newEmail, bool isEditingMode) override
    {
        _step = {previousEmail, newEmail, isEditingMode};
    }

    void OnCloseButtonPressed() override;

private:
    Task<> Submit(std::string code) override;
    Task<> Resend() override;

    Handle<ILinkingEmailListener> _popup;
    LinkingEmailSectionServices _services;
    LinkingEmailStepData _step;
};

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
        _step = {previousEmail, newEmail, isEditingMode};
    }

    void OnReturnToGamePressed(bool isAccepted) override;
    void OnPrivacyPolicyButtonPressed() override;

private:
    Task<> Save(bool isAccepted);
    void TrackConsent(bool isSee, bool saved) const;

    Handle<ILinkingEmailListener> _popup;
    LinkingEmailSectionServices _services;
    std::shared_ptr<OptimizationServiceBase> _experiments;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<ILinkingEmailConsentView> _view;
    LinkingEmailStepData _step;
    bool _isAccepted = true;
    bool _togglePreChecked = false;
};

/// The last section: the player must confirm the address from a mail before the reward.
class LinkingEmailConsentLastEmailStateSectionController final
    : public ILinkingEmailConsentLastEmailStateSectionListener,
      public ILinkingEmailSectionController
{
public:
    LinkingEmailConsentLastEmailStateSectionController(LinkingEmailSectionServices services,
                                                       std::shared_ptr<ILinkingEmailConsentLastEmailView> view);

    void OnStateEnter() override;
    void SetStateData(const std::string&, const std::string&, bool) override {}
    void OnReturnToGamePressed() override;

private:
    LinkingEmailSectionServices _services;
    std::shared_ptr<ILinkingEmailConsentLastEmailView> _view;
};

/// The campaign popup that links a verified e-mail address to a social-network account, so that the account can
/// sign in by e-mail while the network is down; the first link pays a chip reward.
class LinkingEmailController final : public BaseCampaignController,
                                     public ILinkingEmailController,
                                     public ILinkingEmailListener
{
public:
    static constexpr int SortingOrder = 30;

    LinkingEmailController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                           const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    bool CanShow() override;
    bool IsSuperior() const override { return true; }
    void EnterState(LinkingEmailSectionState state) override;
    void SetDataForEnterCode(const std::string& previousEmail, const std::string& newEmail,
                             bool isEditingMode) override;
    void SetDataForConsentMail(const std::string& previousEmail, const std::string& newEmail,
                               bool isEditingMode) override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    ILinkingEmailSectionController* Section(LinkingEmailSectionState state) const;
    void OnRewardClaimed(std::int64_t chips);

    CampaignPtr _campaign;
    LinkingEmailSectionServices _services;
    std::shared_ptr<IAudioController> _audio;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<OptimizationServiceBase> _experiments;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<LinkingEnterEmailStateSectionController> _enterEmail;
    std::shared_ptr<LinkingEmailEnterCodeStateSectionController> _enterCode;
    std::shared_ptr<LinkingEmailConsentStateSectionController> _consent;
    std::shared_ptr<LinkingEmailConsentLastEmailStateSectionController> _lastEmail;
};

} // namespace Quadrel::Core
