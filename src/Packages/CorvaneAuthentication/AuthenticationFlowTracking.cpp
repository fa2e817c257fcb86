/*
 * Turns the events of the sign-in flows into counts for the track service. The reporting methods
 * pick a counter, translate their enums into words and call LogCount, which adds the service and
 * the session counter and passes everything to SendCount. The words come from fixed tables, each
 * with a fallback word, while the step numbers are worked out from the state and the action.
 * Associating an anonymous account takes another route: it calls the track service directly and so
 * checks for a missing one itself.
 */
#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/TrackCount.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"

#include <array>

namespace Corvane::Authentication {

std::string AuthenticationFlowTrackingUtils::OptInDecisionContext(OptInChoice choice)
{
    switch (choice) {
    case OptInChoice::No: return "optout";
    case OptInChoice::Yes: return "optin";
    // Covers whatever is neither yes nor no, even a value outside the enum, so the caller gets a
    // word in each case.
    default: return "na";
    }
}

namespace Impl {

namespace {

// The table follows the numbering of TrackAuthCodeReason, so a new reason needs its word at the
// matching place and a larger array. The words differ from the enum's names: LoginExisting (1) is
// "verification_existing" and UpdateEmail (3) is "email_update".
std::string Word(TrackAuthCodeReason reason)
{
    static constexpr std::array<std::string_view, 6> Words{"verification",          "verification_existing",
                                                           "security_challenge",    "email_update",
                                                           "verification_required", "email_attribution"};
    return WordOf(reason, Words, "unknown_auth_code_reason");
}

std::string Word(TrackEmailLinkReason reason)
{
    static constexpr std::array<std::string_view, 2> Words{"verification", "manual_verification"};
    return WordOf(reason, Words, "unknown_email_link_reason");
}

std::string Word(TrackVyisAccount account)
{
    static constexpr std::array<std::string_view, 2> Words{"game_account", "user_account"};
    return WordOf(account, Words, "unknown_vyis_account");
}

std::string Word(SecurityMethodChoice choice)
{
    static constexpr std::array<std::string_view, 4> Words{"facebook_auth", "auth_code", "password", "captcha"};
    return WordOf(choice, Words, "unknown_security_method_choice");
}

std::string Word(TrackAuthenticationPromptSource source)
{
    static constexpr std::array<std::string_view, 8> Words{"title_screen", "settings_page",   "friends_list",
                                                           "inbox",        "interstitial",    "level_leaderboard",
                                                           "ftue",         "reauthentication"};
    return WordOf(source, Words, "unknown_authentication_prompt_source");
}

// Here too the place in the table is the enum's number, and the word may be shorter than the name:
// FacebookDisconnect (1) is "fb_disconnect".
std::string Word(TrackSettingsAction action)
{
    static constexpr std::array<std::string_view, 7> Words{"logout",       "fb_disconnect",   "email_verify",
                                                           "email_update", "password_change", "email_attribute",
                                                           "steam_detach"};
    return WordOf(action, Words, "unknown_settings_action");
}

// The bases lie three apart because FlowStepNumber adds 0, 1 or 2 to them. States listed together
// share their numbers, and the bases don't follow the enum's order: AccountAttach is 8 in the enum
// but starts at 9 here, like Create, while AccountRecovery is 7 and starts at 12.
int StepBase(TrackFlowState state)
{
    // Without a default label, a compiler that checks switches over enums can point out a new
    // state that has no base yet.
    switch (state) {
    case TrackFlowState::Refresh: return 0;
    case TrackFlowState::Connect:
    case TrackFlowState::ConnectFrictionless: return 3;
    case TrackFlowState::CreateConfirm:
    case TrackFlowState::FrictionlessChoice: return 6;
    case TrackFlowState::Create:
    case TrackFlowState::AccountAttach: return 9;
    case TrackFlowState::RecoverWithCredentials:
    case TrackFlowState::AccountRecovery: return 12;
    case TrackFlowState::Logout: return 15;
    case TrackFlowState::Verify: return 18;
    case TrackFlowState::AttributionComplete: return 21;
    }
    // With the offset added, an unknown state gives -9 to -7 and can't be mistaken for one of the
    // real steps, 0 to 23.
    return -9;
}

std::string FlowStepNumber(TrackFlowState state, TrackPromptAction action)
{
    // View opens a step, Cancel and Submit answer it, and the remaining actions take the last
    // number. Connect with Submit gives 3 + 1 = "4"; AccountRecovery with Fail gives 12 + 2 =
    // "14". Success and Fail share a number, so only the action's word tells them apart.
    const int offset = action == TrackPromptAction::View                                            ? 0
                       : action == TrackPromptAction::Cancel || action == TrackPromptAction::Submit ? 1
                                                                                                    : 2;
    return std::to_string(StepBase(state) + offset);
}

// Numbers the steps of e-mail editing by the action alone. Resend counts as 2 here, like Submit,
// whereas FlowStepNumber gives it the last offset.
std::string EmailEditStep(TrackPromptAction action)
{
    switch (action) {
    case TrackPromptAction::View: return "1";
    case TrackPromptAction::Cancel:
    case TrackPromptAction::Submit:
    case TrackPromptAction::Resend: return "2";
    case TrackPromptAction::Success:
    case TrackPromptAction::Fail: return "3";
    // Confirm and Update have no step in this sequence, so this word is reported in place of a
    // number.
    default: return "unknown_action";
    }
}

} // namespace

// Several methods share a word: "email" stands at 1, 2, 3 and 15, "google_auth" at 7 and 10. A
// reported word therefore can't always be traced back to one method, and removing a repeated entry
// would shift the words behind it.
std::string AuthenticationFlowTracking::Word(AuthenticationMethod method)
{
    static constexpr std::array<std::string_view, 18> Words{
        "sso",         "email",           "email",        "email",     "phone",       "facebook_auth",
        "apple_auth",  "google_auth",     "brelin5_anon", "siwa_auth", "google_auth", "line",
        "web_session", "linking_session", "steam_auth",   "email",     "snuid",       "install_credentials"};
    return WordOf(method, Words, "unknown_auth");
}

// The order is that of TrackFlowState, not of the step numbers: AccountAttach (8) comes after
// AccountRecovery (7) here, although its steps have lower numbers.
std::string AuthenticationFlowTracking::Word(TrackFlowState state)
{
    static constexpr std::array<std::string_view, 12> Words{"refresh",
                                                            "connect",
                                                            "connect_frictionless",
                                                            "create_confirm",
                                                            "frictionless_choice",
                                                            "create",
                                                            "recover_with_creds",
                                                            "account_recovery",
                                                            "account_attach",
                                                            "logout",
                                                            "verify",
                                                            "attribution_complete"};
    return WordOf(state, Words, "unknown_state");
}

std::string AuthenticationFlowTracking::Word(TrackPromptAction action)
{
    static constexpr std::array<std::string_view, 8> Words{"view", "cancel", "submit",  "success",
                                                           "fail", "resend", "confirm", "update"};
    return WordOf(action, Words, "unknown_action");
}

AuthenticationFlowTracking::AuthenticationFlowTracking(std::shared_ptr<Services::Track::TrackServiceBase> trackService)
{
    // A null service is a failed precondition, yet the tracker is still constructed, with its
    // service pointer left null.
    if (Core::Preconditions::NotNull(trackService, "trackService"))
        _trackService = std::move(trackService);
}

// Every count of this class goes through here, so "vyis_auth" and "vyis_update" counts draw on the
// same session counter. SendCount gets a plain pointer to the service, which the tracker's shared
// pointer keeps alive meanwhile.
void AuthenticationFlowTracking::LogCount(std::string counter, std::string kingdom, std::string phylum,
                                          std::string clazz, ContextOrError family, ContextOrError genus)
{
    SendCount(_trackService.get(), _sessionCounter, std::move(counter), std::move(kingdom), std::move(phylum),
              std::move(clazz), std::move(family), std::move(genus));
}

void AuthenticationFlowTracking::FlowStep(AuthenticationMethod method, TrackFlowState state, TrackPromptAction action,
                                          ContextOrError contextOrError)
{
    // The step number goes last, as the genus, behind the context. A method worded "facebook_auth"
    // with Connect and Submit gives "vyis_auth", "facebook_auth", "connect", "submit", the context
    // and "4".
    LogCount("vyis_auth", Word(method), Word(state), Word(action), std::move(contextOrError),
             FlowStepNumber(state, action));
}

void AuthenticationFlowTracking::FlowStep(TrackVyisAccount account, TrackFlowState state, TrackPromptAction action,
                                          ContextOrError contextOrError)
{
    // The qualifier is needed: inside the class, the plain name Word finds the static members
    // first, and they have no overload for TrackVyisAccount. The same goes for the other
    // Impl::Word calls below.
    LogCount("vyis_auth", Impl::Word(account), Word(state), Word(action), std::move(contextOrError),
             FlowStepNumber(state, action));
}

void AuthenticationFlowTracking::AuthCode(TrackAuthCodeReason reason, TrackPromptAction action,
                                          ContextOrError contextOrError)
{
    // Carries no step number, so the reason and the action alone place the count within the flow.
    LogCount("vyis_auth", "auth_code", Impl::Word(reason), Word(action), std::move(contextOrError), std::nullopt);
}

void AuthenticationFlowTracking::EmailLink(TrackEmailLinkReason reason, TrackPromptAction action)
{
    LogCount("vyis_auth", "email_link", Impl::Word(reason), Word(action), std::nullopt, std::nullopt);
}

void AuthenticationFlowTracking::RecoverPrompt(const std::optional<IdentityErrorInfo>& errorInfo,
                                               TrackPromptAction action, ContextOrError contextOrError)
{
    // The tests run from left to right and stop at the first that fails, so an empty errorInfo is
    // never read. An error other than AttachConflict, or a conflict without a login, is also a
    // failed precondition and nothing is logged.
    if (!Core::Preconditions::True(errorInfo && errorInfo->Error == IdentityError::AttachConflict && errorInfo->Login,
                                   "errorInfo"))
        return;
    LogCount("vyis_auth", Word(errorInfo->Login->Type), "confirmation_switch_existing", Word(action),
             std::move(contextOrError), std::nullopt);
}

void AuthenticationFlowTracking::SecurityChallengePrompt(TrackPromptAction action,
                                                         std::optional<SecurityMethodChoice> choice,
                                                         ContextOrError contextOrError)
{
    // A choice takes the family level and moves the context down to the genus. Without a choice
    // the context itself is the family, so whoever reads that level must expect either.
    if (choice)
        LogCount("vyis_auth", "security_challenge", "todo_reason", Word(action), Impl::Word(*choice),
                 std::move(contextOrError));
    else
        LogCount("vyis_auth", "security_challenge", "todo_reason", Word(action), std::move(contextOrError),
                 std::nullopt);
}

void AuthenticationFlowTracking::CaptchaChallengePrompt(TrackPromptAction action,
                                                        std::optional<CaptchaChallengeFlowError> error)
{
    // The enum's number in decimal fills both family and genus; an error with the value 2 gives
    // "2" twice. Without an error both stay empty.
    const ContextOrError number = error ? std::optional(std::to_string(static_cast<int>(*error))) : std::nullopt;
    LogCount("vyis_auth", "captcha", "", Word(action), number, number);
}

void AuthenticationFlowTracking::AuthenticationPrompt(TrackAuthenticationPromptSource source)
{
    // Reports that the prompt was shown; the overload with a method reports the player's answer to
    // it.
    LogCount("vyis_auth", "signup", "", "view", Impl::Word(source), "2");
}

void AuthenticationFlowTracking::AuthenticationPrompt(TrackAuthenticationPromptSource source,
                                                      std::optional<AuthenticationMethod> method)
{
    // An empty method is a valid answer, not an error: it is counted as the guest login.
    LogCount("vyis_auth", "signup", method ? Word(*method) : "guest_login", "submit", Impl::Word(source), "2");
}

void AuthenticationFlowTracking::SettingsAction(TrackSettingsAction action)
{
    // Gives the same count as the longer form called with Submit and no context.
    LogCount("vyis_update", "settings_manage", Impl::Word(action), "submit", std::nullopt, "2");
}

void AuthenticationFlowTracking::SettingsAction(TrackSettingsAction state, TrackPromptAction action,
                                                ContextOrError contextOrError)
{
    LogCount("vyis_update", "settings_manage", Impl::Word(state), Word(action), std::move(contextOrError), "2");
}

void AuthenticationFlowTracking::EmailEditAction(TrackPromptAction action, ContextOrError contextOrError)
{
    LogCount("vyis_update", "email_edit", "update", Word(action), std::move(contextOrError), EmailEditStep(action));
}

void AuthenticationFlowTracking::EmailEditVerifyAction(TrackPromptAction action, ContextOrError contextOrError)
{
    // Continues after the steps "1" to "3" of EmailEditStep. The number is fixed, so a success and
    // a failure differ only in the action's word.
    LogCount("vyis_update", "email_edit", "email_updated", Word(action), std::move(contextOrError), "4");
}

void AuthenticationFlowTracking::EmailAttributionAction(TrackPromptAction action, ContextOrError contextOrError)
{
    LogCount("vyis_auth", "email_attribution", "attribution", Word(action), std::move(contextOrError), std::nullopt);
}

void AuthenticationFlowTracking::EmailAttributionConfirmationAction(TrackPromptAction action,
                                                                    ContextOrError contextOrError)
{
    // Only the phylum differs from EmailAttributionAction, and it alone keeps the two stages
    // apart.
    LogCount("vyis_auth", "email_attribution", "attribution_confirmation", Word(action), std::move(contextOrError),
             std::nullopt);
}

void AuthenticationFlowTracking::AssociateAnonymousAccount(std::string anonymousAccountId)
{
    if (!_trackService)
        return;
    Services::Track::AssociateCall call;
    call.Attribute = "vyis_auth";
    call.Value1 = "";
    // The position in the list gives each text its level: the account id is the third of five.
    call.Taxonomy = {"anonymous_account", "associate", std::move(anonymousAccountId), "", ""};
    _trackService->LogAssociate(call).Forget();
}

void AuthenticationFlowTracking::Dispose(bool disposing)
{
    if (disposing)
        _isDisposed = true;
}

} // namespace Impl

} // namespace Corvane::Authentication
