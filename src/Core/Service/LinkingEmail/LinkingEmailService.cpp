/*
 * Links an e-mail address to a Facebook account and reports the steps to analytics. `SetLoginData`
 * comes first and brings the login's data; `OnExperimentsReady` then decides whether the flow is
 * on and which step opens, and holds a status event until the authentication result. Linking runs
 * through `InitiateEmail`, a code request, `ValidateEmailCode` and `OnFlowComplete`.
 * `_temporaryEmail` carries an address while its call is open, and `_email` takes it over on
 * success.
 */
#include "Core/Service/LinkingEmail/LinkingEmailService.h"

#include <charconv>

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Remote/Web/Email/EmailResponses.h"
#include "Core/Remote/Web/Email/LinkingEmailCheckRequest.h"
#include "Core/Remote/Web/Email/LinkingEmailInitiateRequest.h"
#include "Core/Remote/Web/Email/LinkingEmailValidateTokenRequest.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/Mellic/IMellicService.h"
#include "Core/Service/Mellic/MellicService.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

LinkingEmailService::LinkingEmailService(Dependencies dependencies) : _d(std::move(dependencies))
{
    // The experiment's last answer is kept in the preferences, which gives the flag a value before
    // this session's experiments arrive.
    _isDisabled = _d.Prefs->GetBool(Constants::PrefKeyMellicCollectEmailFlowDisabled, false);
    // The held status event goes out only after a successful authentication; any result drops it.
    _authResults.Add(_d.User->OnAuthResult, this, [this](std::int32_t status) {
        if (_statusEvent && status == ResultCode::Ok && _d.Tracking) {
            // Filled in at sending time, since the event was built before the authentication
            // result was known.
            _statusEvent->Phylum = _d.User->Genus();
            _d.Tracking->Track(*_statusEvent);
        }
        // Dropping it also keeps a second authentication from sending the same event again.
        _statusEvent.reset();
    });
}

std::string LinkingEmailService::ClientAddress() const
{
    // Read at each call: the pre-login writes it after this service exists, and `Clear` empties the model's.
    return _d.User->IpAddress.value_or(std::string());
}

std::int64_t LinkingEmailService::NumericUserId() const
{
    // `from_chars` leaves its target alone when the text holds no number, so an empty id gives 0
    // and "42" gives 42. A caller that needs a real id checks `_userId` first, as
    // `SaveConsentValue` does.
    std::int64_t id = 0;
    std::from_chars(_userId.data(), _userId.data() + _userId.size(), id);
    return id;
}

void LinkingEmailService::SetShowAgain(bool value)
{
    // The user id is formatted into the key, so accounts on one device keep separate flags.
    // `_userId` has to be set by then.
    _d.Prefs->SetBool(Runtime::Format(Constants::PrefKeyShouldShowLinkingEmailAgain, _userId), value);
}

// Turns the callback-style web call into a task. No value means the service accepted the request;
// a reply with an error code gives that code's message, and a failed request hands on its own.
template <class Request> Task<std::optional<std::string>> LinkingEmailService::Call(std::shared_ptr<Request> request)
{
    // The callbacks hold copies of this, because the function can return before the reply arrives.
    TaskCompletionSource<std::optional<std::string>> completion;
    _d.Web->SendRequest<EmailValidateResponse>(
        std::move(request),
        [completion](EmailValidateResponse reply) {
            completion.TrySetResult(
                reply.ErrorCode() == 0 ? std::nullopt : std::optional(LinkingEmailErrorMessage(reply.ErrorCode())));
        },
        [completion](const WebError& error) { completion.TrySetResult(error.ErrorMessage()); });
    return completion.GetTask();
}

void LinkingEmailService::SetLoginData(const ExtendedLoginData& loginData)
{
    _userId = std::to_string(loginData.UserInfo.Uid);
    if (loginData.LinkedEmail) {
        // The object is shared with the login data, so later writes through `_linkedEmail` show
        // there too.
        _linkedEmail = loginData.LinkedEmail;
        // An address that is already verified counts as rewarded, so changing it later pays
        // nothing.
        _hasRewardGiven = _linkedEmail->IsVerified;
        // Without an address the popup is wanted, whatever the login said.
        if (_linkedEmail->Email.empty())
            _linkedEmail->ShowPopup = true;
    } else {
        // A default object stands in, since the other methods use `_linkedEmail` without a null
        // check.
        _linkedEmail = std::make_shared<LinkedEmail>();
        _linkedEmail->ShowPopup = true;
    }
}

Task<void> LinkingEmailService::OnExperimentsReady(std::optional<bool> disabledByExperiment)
{
    Logger::Info("[LinkingEmailService]::OnExperimentsReady received");
    Logger::Info("[LinkingEmailService] InitializeData starting...");
    // Depends on the login data, so `SetLoginData` must have run. The flag is set in memory only
    // here; the stored preference keeps the experiment's last answer.
    if (!_linkedEmail->IsEnabled || !_d.User->IsFacebookUser()) {
        _isDisabled = true;
        Logger::Warn("[LinkingEmailService]::InitializeData - Linking email data is disabled or not facebook user.");
        Clear();
        co_return;
    }
    // The key holds no user id, so accounts on one device share the interval. A missing entry
    // reads as `MinValue`, which lies far enough back to pass it.
    const DateTime lastShown = _d.Prefs->GetData(Constants::PrefKeyLastDateTimeLinkingSeenPopup, DateTime::MinValue());
    Logger::Info("[LinkingEmailService] InitializeData, last show time date = {0}", lastShown);
    // A missing experiment leaves the flow on.
    _isDisabled = disabledByExperiment.value_or(false);
    _d.Prefs->SetBool(Constants::PrefKeyMellicCollectEmailFlowDisabled, _isDisabled);
    if (_isDisabled) {
        Logger::Warn("[LinkingEmailService]::InitializeData linking flow is disabled for country.");
        Clear();
        co_return;
    }
    // Set while a linking is unfinished: `InitiateEmail` raises the flag, and showing the popup or
    // finishing the flow lowers it.
    const bool showAgain =
        _d.Prefs->GetBool(Runtime::Format(Constants::PrefKeyShouldShowLinkingEmailAgain, _userId), false);
    Logger::Info("should show the link email pop up again = {0}", showAgain);
    const bool wanted = _linkedEmail->ShowPopup || showAgain;
    const DateTime now = DateTime::Now();
    // The date is renewed whenever the interval has passed, whether or not the popup is wanted.
    if ((now - lastShown).TotalDays() >= PopUpShowDay) {
        _d.Prefs->SetData(Constants::PrefKeyLastDateTimeLinkingSeenPopup, now);
        _startFlow = wanted ? LinkingEmailStartFlow::EnterEmail : LinkingEmailStartFlow::DoNotOpen;
    } else {
        Logger::Warn("[LinkingEmailService]::InitializeData 7 days has not passed since last pop up shown time");
        _startFlow = LinkingEmailStartFlow::DoNotOpen;
    }
    _email = _linkedEmail->Email;
    // Without an address there is no consent to ask about, so the messaging service is not called.
    if (_email.empty()) {
        HoldStatusEvent(ShowConsentStatus::DoNotShow, false, _state);
        _state = LinkingEmailState::None;
        co_return;
    }
    _state = _linkedEmail->IsVerified ? LinkingEmailState::Verified : LinkingEmailState::CodeNotEntered;
    const ShowConsentStatus consent = co_await GetConsentStatusForEmail(_email);
    // Kept because the opt-in lookup waits again, and a step of the flow could change `_state`
    // meanwhile. The event should describe the moment of the consent answer.
    const LinkingEmailState stateAtConsent = _state;
    // An open consent question overrides the interval above: a verified user is asked even if the
    // popup was shown yesterday.
    if (consent != ShowConsentStatus::DoNotShow && _state == LinkingEmailState::Verified)
        _startFlow = LinkingEmailStartFlow::AnswerConsent;
    const bool optIn = _d.Messaging ? co_await _d.Messaging->GetOptInStatus() : false;
    HoldStatusEvent(consent, optIn, stateAtConsent);
}

void LinkingEmailService::HoldStatusEvent(ShowConsentStatus consent, bool optIn, LinkingEmailState state)
{
    const std::string_view consentText = consent == ShowConsentStatus::ShowDoubleOptIn   ? "double"
                                         : consent == ShowConsentStatus::ShowSingleOptIn ? "single"
                                                                                         : "do_not_show";
    // The class reads address, verified, opt-in, consent: a verified address without opt-in and
    // with a single question gives "1:1:0:single". The phylum is left for the authentication
    // handler to fill in.
    _statusEvent = AnalyticsEvent{
        .Counter = std::string(INTERNAL_COUNTER),
        .Kingdom = "status",
        .Class = Runtime::Format("{0}:{1}:{2}:{3}", _email.empty() ? 0 : 1,
                                 state == LinkingEmailState::Verified ? 1 : 0, optIn ? 1 : 0, consentText),
        .Genus = _email.empty() ? "-1" : _email,
        .Attribute = _d.User->SessionId.value_or(std::string()),
    };
}

Task<bool> LinkingEmailService::IsEmailValid(std::string email)
{
    if (email.empty()) {
        Logger::Error("[LinkingEmailService]::CheckEmail failed: email is null or empty. Email: ");
        co_return false;
    }
    // Changes none of the flow's state, so an address can be checked repeatedly before
    // `InitiateEmail`.
    const auto error = co_await Call(New<LinkingEmailCheckRequest>(email));
    if (error) {
        Logger::Warn("[LinkingEmailService]:: IsValidEmail failed. Error message : " + *error);
        co_return false;
    }
    Logger::Info("[LinkingEmailService]:: IsValidEmail success. No error");
    co_return true;
}

Task<bool> LinkingEmailService::InitiateEmail(std::string email)
{
    Logger::Info("[LinkingEmailService]::InitiateEmail started. email: " + email);
    if (email.empty()) {
        Logger::Error("[LinkingEmailService]::InitiateEmail failed: email is null or empty. Email: ");
        co_return false;
    }
    // Held aside until the service accepts the address, so a refusal leaves `_email` and `_state`
    // as they were.
    _temporaryEmail = email;
    const auto error = co_await Call(New<LinkingEmailInitiateRequest>(email));
    if (error) {
        _temporaryEmail.clear();
        Logger::Error("[LinkingEmailService]::InitiateEmail failed, error message : " + *error);
        co_return false;
    }
    _email = _temporaryEmail;
    _state = LinkingEmailState::CodeNotEntered;
    // From here the linking is unfinished, so a later login may offer the popup again even if its
    // data does not ask for it.
    SetShowAgain(true);
    co_return true;
}

Task<std::pair<bool, std::int32_t>> LinkingEmailService::RequestCodeToEmail(std::string email)
{
    Logger::Info("[LinkingEmailService]::RequestCodeToEmail email: " + email);
    if (email.empty()) {
        Logger::Error("[LinkingEmailService]::RequestCodeToEmail failed: email is null or empty ");
        // This method is no coroutine but hands on another service's task, so the early answer has
        // to be a finished task of the same shape.
        return Task<std::pair<bool, std::int32_t>>::FromResult({false, MellicService::FailureCode});
    }
    // The purpose has to agree with the one `ValidateEmailCode` passes when it trades the code for
    // a token.
    return _d.Mellic->RequestCodeToEmail(std::move(email), RequestPurpose::LinkingEmail);
}

Task<std::pair<bool, std::int32_t>> LinkingEmailService::ValidateEmailCode(std::string code, std::string email)
{
    Logger::Info("[LinkingEmailService]::ValidateEmailCode email: " + email);
    if (code.empty() || email.empty()) {
        Logger::Error("[LinkingEmailService]::ValidateEmailCode failed: code or email is empty. email: " + email);
        co_return std::pair{false, MellicService::FailureCode};
    }
    _temporaryEmail = email;
    // Two services have to agree: this one trades the code for a token, and the web service below
    // then accepts or refuses that token.
    const auto [success, token] = co_await _d.Mellic->GetToken(std::move(code), email, RequestPurpose::LinkingEmail);
    if (!success || token.empty()) {
        Logger::Error("[LinkingEmailService]::ValidateEmailCode verification failed. email: " + email);
        co_return std::pair{false, MellicService::UnreadableCode};
    }
    const auto error = co_await Call(New<LinkingEmailValidateTokenRequest>(token));
    if (error) {
        _temporaryEmail.clear();
        Logger::Error("[LinkingEmailService]::ValidateEmailCode failed: email: " + _email + " " + *error);
        // The code itself was good and only the token was refused, hence the success code beside a
        // false flag.
        co_return std::pair{false, MellicService::SuccessCode};
    }
    Logger::Info("[LinkingEmailService]::ValidateEmailCode verification success. email: " + _temporaryEmail);
    // The linking goes on whatever comes of saving the contact.
    co_await SaveEmailContact(_temporaryEmail);
    _email = _temporaryEmail;
    _state = LinkingEmailState::Verified;
    SetShowAgain(false);
    // Raised after the address and state are set, so a listener that asks `CurrentState` does not
    // see the old one.
    OnUserProfileLinkStatusChanged.RaiseGuarded(LinkingEmailState::Verified);
    co_return std::pair{true, MellicService::SuccessCode};
}

Task<bool> LinkingEmailService::SaveEmailContact(std::string email)
{
    if (email.empty()) {
        Logger::Error("[LinkingEmailService]::SaveEmailContact email is null or empty. ");
        co_return false;
    }
    const std::string ipAddress = ClientAddress();
    Logger::Info("[LinkingEmailService]::SaveEmailContact email: " + email + ", ipAddress :" + ipAddress);
    const bool result = _d.Messaging ? co_await _d.Messaging->SaveEmailContact(email, ipAddress) : false;
    Logger::Info("[LinkingEmailService]::SaveEmailContact result: {0} email: {1}, ipAddress :{2}", result, email,
                 ipAddress);
    co_return true;
}

Task<bool> LinkingEmailService::SaveConsentValue(bool isAccepted)
{
    // `Clear` empties the id, so a flow that was switched off stops here.
    if (_userId.empty()) {
        Logger::Error("[LinkingEmailService]::SaveConsentValue failed: uid is null or empty. Uid: ");
        co_return false;
    }
    // The consent goes to the flow's own address, so the login data or an earlier step must have
    // supplied one.
    if (_email.empty()) {
        Logger::Error("[LinkingEmailService]::SaveConsentValue failed: email is null or empty. Email: ");
        co_return false;
    }
    Logger::Info("[LinkingEmailService]::SaveConsentValue isAccepted: {0}", isAccepted);
    const bool result =
        _d.Messaging ? co_await _d.Messaging->SetConsentStatus(NumericUserId(), _email, isAccepted) : false;
    Logger::Info("[LinkingEmailService]::SaveConsentValue result: {0} - isAccepted: {1}", result, isAccepted);
    // The caller must know when the consent was not stored.
    co_return result;
}

Task<ShowConsentStatus> LinkingEmailService::GetConsentStatusForEmail(std::string email)
{
    Logger::Info("[LinkingEmailService]::GetConsentStatusForEmail email: " + email);
    // Having no address or no messaging service means there is nothing to ask, and the caller gets
    // an ordinary `DoNotShow` rather than an error.
    if (email.empty() || !_d.Messaging) {
        Logger::Error("[LinkingEmailService]::GetConsentStatusForEmail failed: email is null or empty Email: ");
        return Task<ShowConsentStatus>::FromResult(ShowConsentStatus::DoNotShow);
    }
    return _d.Messaging->GetShowConsentStatus(std::move(email), ClientAddress());
}

void LinkingEmailService::SetShowPopupRequestedByUser()
{
    Logger::Info("[LinkingEmailService]::SetShowPopupRequestedByUser");
    // The user's own request sets the start flow directly, past the interval and the login's wish.
    // `SetPopupShown` takes both fields back.
    _startFlow = LinkingEmailStartFlow::EnterEmail;
    _isPopupManuallyTriggered = true;
}

void LinkingEmailService::SetPopupShown()
{
    Logger::Info("[LinkingEmailService]::SetPopupShown");
    _startFlow = LinkingEmailStartFlow::DoNotOpen;
    // Showing the popup uses up the reminder; a new `InitiateEmail` sets it again.
    SetShowAgain(false);
    _isPopupManuallyTriggered = false;
}

void LinkingEmailService::CancelLinkingEmailProcess()
{
    Logger::Info("[LinkingEmailService]::CancelLinkingEmailProcess");
    // Announces the cancelling and changes no state, so an address already initiated stays
    // pending.
    OnLinkingEmailProcessCancelled.RaiseGuarded();
}

void LinkingEmailService::OnFlowComplete(bool giveReward, bool willShowDoubleOptin)
{
    _state = LinkingEmailState::Verified;
    _startFlow = LinkingEmailStartFlow::DoNotOpen;
    // Brings the login's data in line with the finished flow, so that it no longer asks for the
    // popup.
    _linkedEmail->Email = _email;
    _linkedEmail->ShowPopup = false;
    _linkedEmail->IsVerified = true;
    SetShowAgain(false);
    OnUserProfileLinkStatusChanged.RaiseGuarded(LinkingEmailState::Verified);
    // At most one event follows. A first completion with a reward raises `OnRewardClaimed` alone;
    // a later one raises `OnLinkingEmailEditCompleted`, or neither when the double opt-in page is
    // still to come.
    if (giveReward && !_hasRewardGiven) {
        // Set before the event, so a handler that completes the flow again cannot claim twice.
        _hasRewardGiven = true;
        OnRewardClaimed.RaiseGuarded(_linkedEmail->LinkEmailReward);
        return;
    }
    if (!willShowDoubleOptin)
        OnLinkingEmailEditCompleted.RaiseGuarded();
}

void LinkingEmailService::Clear()
{
    _email.clear();
    _temporaryEmail.clear();
    _userId.clear();
    // Replaced by a default object rather than reset: the pointer stays usable, and the login's
    // own object is not altered. `_isDisabled` and a held status event also outlast this call.
    _linkedEmail = std::make_shared<LinkedEmail>();
    _hasRewardGiven = false;
    _isPopupManuallyTriggered = false;
    _state = LinkingEmailState::None;
    _startFlow = LinkingEmailStartFlow::DoNotOpen;
}

namespace {

std::string AddressText(const std::string& email)
{
    // The placeholder keeps a value between the colons of the joined genus, where an empty address
    // would leave a gap.
    return email.empty() ? "-1" : email;
}

std::string FlagText(bool value)
{
    return value ? "1" : "0";
}

} // namespace

// Builds the form shared by the internal events: the kingdom names the step, the family tells a
// change of address from a first entry, and the genus joins the remaining values with colons.
void LinkingEmailService::TrackInternal(std::string_view kingdom, std::string className, bool isEditingMode,
                                        std::initializer_list<std::string> genus) const
{
    if (!_d.Tracking)
        return;
    // With a reward of 500, a failed click without a previous address and with the new address "a"
    // gives "chip:500:fail:-1:a". In editing mode the same click starts with "chip:0".
    std::string joined = Runtime::Format("chip:{0}", isEditingMode ? 0 : GetChipReward());
    for (const std::string& value : genus)
        joined += ":" + value;
    _d.Tracking->Track({.Counter = std::string(INTERNAL_COUNTER),
                        .Kingdom = std::string(kingdom),
                        .Phylum = _d.User->Genus(),
                        .Class = std::move(className),
                        .Family = isEditingMode ? "change_mail" : "enter_mail",
                        .Genus = std::move(joined),
                        .Attribute = _d.User->SessionId.value_or(std::string())});
}

void LinkingEmailService::TriggerInternalSeeEvent(const std::string& previousEmail, bool isOpenedByUser,
                                                  bool isEditingMode)
{
    // The class tells whether the user opened the popup ("1") or it came up by itself ("0").
    TrackInternal("see", FlagText(isOpenedByUser), isEditingMode, {AddressText(previousEmail)});
}

void LinkingEmailService::TriggerInternalClickEvent(bool isEditingMode, const std::string& previousEmail,
                                                    const std::string& newEmail, bool clickResult)
{
    // The outcome goes out as a word here, whereas the verify event sends it as "1" or "0".
    TrackInternal("click", {}, isEditingMode,
                  {clickResult ? "success" : "fail", AddressText(previousEmail), AddressText(newEmail)});
}

void LinkingEmailService::TriggerInternalVerifyEvent(bool isEditingMode, const std::string& previousEmail,
                                                     const std::string& newEmail, bool verifyResult)
{
    TrackInternal("verify", {}, isEditingMode,
                  {FlagText(verifyResult), AddressText(previousEmail), AddressText(newEmail)});
}

void LinkingEmailService::TriggerInternalConsentGivenEvent(bool isSee, bool isEditingMode,
                                                           const std::string& previousEmail,
                                                           const std::string& newEmail, bool verifyResult,
                                                           bool isTogglePreChecked, bool userToggleValue)
{
    // Position alone gives these values their meaning, so the order must stay. Reward 500,
    // verified, no previous address, new address "a", toggle off at first and then on gives
    // "chip:500:1:-1:a:0:1".
    TrackInternal("consent_given", isSee ? "see" : "click", isEditingMode,
                  {FlagText(verifyResult), AddressText(previousEmail), AddressText(newEmail),
                   FlagText(isTogglePreChecked), FlagText(userToggleValue)});
}

void LinkingEmailService::TriggerInternalDoubleOptInConsentSeeEvent(bool isEditingMode,
                                                                    const std::string& previousEmail,
                                                                    const std::string& newEmail)
{
    TrackInternal("double_opt_in", "see", isEditingMode, {AddressText(previousEmail), AddressText(newEmail)});
}

void LinkingEmailService::TriggerLegalEnterEmailEvent(const std::string& classString, const std::string& family)
{
    // Legal events go past `TrackInternal`: they have their own counter and kingdom, and neither
    // reward nor session id is added.
    if (_d.Tracking)
        _d.Tracking->Track({.Counter = std::string(LEGAL_COUNTER),
                            .Kingdom = std::string(LEGAL_KINGDOM),
                            .Phylum = std::string(LEGAL_PHYLUM_ATTRIBUTION),
                            .Class = classString,
                            .Family = family});
}

void LinkingEmailService::TriggerLegalVerificationEvent(const std::string& classString, const std::string& family)
{
    // Differs from the enter-email event by its phylum alone.
    if (_d.Tracking)
        _d.Tracking->Track({.Counter = std::string(LEGAL_COUNTER),
                            .Kingdom = std::string(LEGAL_KINGDOM),
                            .Phylum = std::string(LEGAL_PHYLUM_VERIFICATION),
                            .Class = classString,
                            .Family = family});
}

void LinkingEmailService::TriggerLegalDoubleOptInSeenEvent()
{
    // Takes no texts from the caller, so the class is fixed and the family is left unset.
    if (_d.Tracking)
        _d.Tracking->Track({.Counter = std::string(LEGAL_COUNTER),
                            .Kingdom = std::string(LEGAL_KINGDOM),
                            .Phylum = std::string(LEGAL_PHYLUM_DOUBLE_OPT_IN),
                            .Class = "view"});
}

} // namespace Quadrel::Core
