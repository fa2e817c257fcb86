#pragma once

#include "Core/Service/LinkingEmail/ILinkingEmailAnalytics.h"
#include "Core/Service/LinkingEmail/ILinkingEmailService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/Subscriptions.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

namespace Quadrel::Core {

class IMellicService;
class IPrefs;
class IWebService;
class UserModel;

/// Decides after each sign-in whether the linking popup opens by itself (at most once a week, where the linking is
/// on for the player), registers and proves the address, records its marketing consent and gives the one-time
/// reward. Codes and tokens are never logged.
class LinkingEmailService final : public ILinkingEmailService, public ILinkingEmailAnalytics, public IClearable
{
public:
    static constexpr std::string_view INTERNAL_COUNTER = "collect_mail";
    static constexpr std::string_view LEGAL_COUNTER = "mellic_auth";
    static constexpr std::string_view LEGAL_KINGDOM = "email_attribution";
    static constexpr std::string_view LEGAL_PHYLUM_ATTRIBUTION = "attribution";
    static constexpr std::string_view LEGAL_PHYLUM_VERIFICATION = "verification";
    static constexpr std::string_view LEGAL_PHYLUM_DOUBLE_OPT_IN = "double_opt_in";
    static constexpr int PopUpShowDay = 7;

    struct Dependencies
    {
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<IPrefs> Prefs;
        std::shared_ptr<IMellicService> Mellic;
        std::shared_ptr<IMessagingService> Messaging;
        std::shared_ptr<ITrackService> Tracking;
        std::shared_ptr<UserModel> User;
    };

    explicit LinkingEmailService(Dependencies dependencies);

    LinkingEmailState CurrentState() const override { return _state; }
    LinkingEmailStartFlow StartFlow() const override { return _startFlow; }
    bool IsDisabled() const override { return _isDisabled; }
    bool HasRewardGiven() const override { return _hasRewardGiven; }
    bool IsPopupManuallyTriggered() const override { return _isPopupManuallyTriggered; }
    std::int64_t GetChipReward() const override { return _linkedEmail ? _linkedEmail->LinkEmailReward : 0; }
    const std::string& GetEnteredEmail() const override { return _email; }
    Task<bool> IsEmailValid(std::string email) override;
    Task<bool> InitiateEmail(std::string email) override;
    Task<std::pair<bool, std::int32_t>> ValidateEmailCode(std::string code, std::string email) override;
    Task<bool> SaveConsentValue(bool isAccepted) override;
    Task<ShowConsentStatus> GetConsentStatusForEmail(std::string email) override;
    Task<std::pair<bool, std::int32_t>> RequestCodeToEmail(std::string email) override;
    void SetShowPopupRequestedByUser() override;
    void SetPopupShown() override;
    void CancelLinkingEmailProcess() override;
    void OnFlowComplete(bool giveReward, bool willShowDoubleOptin) override;
    void SetLoginData(const ExtendedLoginData& loginData) override;

    /// The start of the flow after sign-in, once the player's experiments are known; `disabledByExperiment` is the
    /// country experiment's "is_disabled", none when it gives none.
    Task<void> OnExperimentsReady(std::optional<bool> disabledByExperiment);

    void Clear() override;

    void TriggerInternalSeeEvent(const std::string& previousEmail, bool isOpenedByUser, bool isEditingMode) override;
    void TriggerInternalClickEvent(bool isEditingMode, const std::string& previousEmail, const std::string& newEmail,
                                   bool clickResult) override;
    void TriggerInternalVerifyEvent(bool isEditingMode, const std::string& previousEmail, const std::string& newEmail,
                                    bool verifyResult) override;
    void TriggerInternalConsentGivenEvent(bool isSee, bool isEditingMode, const std::string& previousEmail,
                                          const std::string& newEmail, bool verifyResult, bool isTogglePreChecked,
                                          bool userToggleValue) override;
    void TriggerInternalDoubleOptInConsentSeeEvent(bool isEditingMode, const std::string& previousEmail,
                                                   const std::string& newEmail) override;
    void TriggerLegalEnterEmailEvent(const std::string& classString, const std::string& family) override;
    void TriggerLegalVerificationEvent(const std::string& classString, const std::string& family) override;
    void TriggerLegalDoubleOptInSeenEvent() override;

private:
    /// Runs one error-only call of the e-mail API; the message of a failure, none on success.
    template <class Request> Task<std::optional<std::string>> Call(std::shared_ptr<Request> request);
    Task<bool> SaveEmailContact(std::string email);
    void HoldStatusEvent(ShowConsentStatus consent, bool optIn, LinkingEmailState state);
    /// One event of the popup: "chip" and the reward lead the genus, the given values follow.
    void TrackInternal(std::string_view kingdom, std::string className, bool isEditingMode,
                       std::initializer_list<std::string> genus) const;
    void SetShowAgain(bool value);
    std::string ClientAddress() const;
    std::int64_t NumericUserId() const;

    Dependencies _d;
    std::string _email;
    std::string _temporaryEmail;
    std::string _userId;
    std::shared_ptr<LinkedEmail> _linkedEmail = std::make_shared<LinkedEmail>();
    std::optional<AnalyticsEvent> _statusEvent;
    Runtime::Subscriptions _authResults;
    LinkingEmailState _state = LinkingEmailState::None;
    LinkingEmailStartFlow _startFlow = LinkingEmailStartFlow::DoNotOpen;
    bool _isDisabled = false;
    bool _hasRewardGiven = false;
    bool _isPopupManuallyTriggered = false;
};

} // namespace Quadrel::Core
