/*
 * Defines the vocabulary in which the sign-in flows report their progress and the interface that
 * receives the reports. A typical call names a subject, a state or reason and an action, with an
 * optional context or error text. Several enums are numbered to match the word tables of
 * AuthenticationFlowTracking, so a value can't be inserted or moved without changing the table as
 * well.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Runtime/IDisposable.h"

#include <optional>
#include <string>

namespace Corvane::Authentication {

// A new state needs a word at its number and a base in StepBase of the tracker; without the base
// its step numbers turn negative.
enum class TrackFlowState {
    Refresh = 0,
    Connect = 1,
    ConnectFrictionless = 2,
    CreateConfirm = 3,
    FrictionlessChoice = 4,
    Create = 5,
    RecoverWithCredentials = 6,
    AccountRecovery = 7,
    AccountAttach = 8,
    Logout = 9,
    Verify = 10,
    AttributionComplete = 11
};

// An action added here counts as a closing one in the flow steps, with offset 2, and has no number
// in e-mail editing until EmailEditStep lists it.
enum class TrackPromptAction {
    View = 0,
    Cancel = 1,
    Submit = 2,
    Success = 3,
    Fail = 4,
    Resend = 5,
    Confirm = 6,
    Update = 7
};

enum class TrackAuthCodeReason {
    OptionalVerification = 0,
    LoginExisting = 1,
    SecurityChallenge = 2,
    UpdateEmail = 3,
    VerificationRequired = 4,
    EmailAttribution = 5
};

enum class TrackEmailLinkReason { OptionalVerification = 0, ManualVerification = 1 };

// Selects the FlowStep overload for steps that concern an account rather than a login method.
enum class TrackVyisAccount { GameAccount = 0, UserAccount = 1 };

enum class TrackAuthenticationPromptSource {
    TitleScreen = 0,
    SettingsPage = 1,
    FriendsList = 2,
    Inbox = 3,
    Interstitial = 4,
    LevelLeaderboard = 5,
    Ftue = 6,
    Reauthentication = 7
};

enum class TrackSettingsAction {
    Logout = 0,
    FacebookDisconnect = 1,
    EmailVerify = 2,
    EmailUpdate = 3,
    PasswordChange = 4,
    EmailAttribute = 5,
    SteamDetach = 6
};

enum class TrackMigrateState { Assign = 0, Login = 1, Migrate = 2, Rollback = 3 };

enum class TrackMigrateInfo { Brelin5 = 0, Initiate = 1, Fail = 2, Fallback = 3, Success = 4, Vyis = 5, None = 6 };

enum class TrackMigrateSource { Anon = 0, Fb = 1, Install = 2, None = 3 };

enum class TrackMigrateAction { View = 0, Click = 1, Success = 2, Fail = 3 };

using ContextOrError = std::optional<std::string>;

/// The steps of the sign-in flows that are reported, each as one count event.
class AuthenticationFlowTrackingBase : public IDisposable
{
public:
    // Callers use this form; it forwards to the protected overload, where an implementing class
    // puts its clean-up.
    void Dispose() override { Dispose(true); }
    virtual void FlowStep(AuthenticationMethod method, TrackFlowState state, TrackPromptAction action,
                          ContextOrError contextOrError = std::nullopt) = 0;
    // The scoped enums keep the two overloads apart: neither first argument converts to the other,
    // so a mix-up doesn't compile.
    virtual void FlowStep(TrackVyisAccount account, TrackFlowState state, TrackPromptAction action,
                          ContextOrError contextOrError = std::nullopt) = 0;
    virtual void AuthCode(TrackAuthCodeReason reason, TrackPromptAction action, ContextOrError contextOrError) = 0;
    virtual void EmailLink(TrackEmailLinkReason reason, TrackPromptAction action) = 0;
    // Both RecoverPrompt forms have empty bodies, unlike the other reporting methods, which are
    // pure virtual. A tracker that overrides neither still compiles and drops these reports
    // without notice.
    virtual void RecoverPrompt(const AttachConflict&, TrackPromptAction, ContextOrError) {}
    virtual void RecoverPrompt(const std::optional<IdentityErrorInfo>&, TrackPromptAction, ContextOrError) {}
    // The choice may be empty, for instance while the player hasn't picked a security method yet.
    virtual void SecurityChallengePrompt(TrackPromptAction action, std::optional<SecurityMethodChoice> choice,
                                         ContextOrError contextOrError) = 0;
    virtual void CaptchaChallengePrompt(TrackPromptAction action, std::optional<CaptchaChallengeFlowError> error) = 0;
    virtual void AuthenticationPrompt(TrackAuthenticationPromptSource source) = 0;
    // An empty method stands for a player who goes on as a guest.
    virtual void AuthenticationPrompt(TrackAuthenticationPromptSource source,
                                      std::optional<AuthenticationMethod> method) = 0;
    virtual void SettingsAction(TrackSettingsAction action) = 0;
    virtual void SettingsAction(TrackSettingsAction state, TrackPromptAction action, ContextOrError contextOrError) = 0;
    virtual void EmailEditAction(TrackPromptAction action, ContextOrError contextOrError) = 0;
    virtual void EmailEditVerifyAction(TrackPromptAction action, ContextOrError contextOrError) = 0;
    virtual void EmailAttributionAction(TrackPromptAction action, ContextOrError contextOrError) = 0;
    virtual void EmailAttributionConfirmationAction(TrackPromptAction action, ContextOrError contextOrError) = 0;
    virtual void AssociateAnonymousAccount(std::string anonymousAccountId) = 0;

protected:
    virtual void Dispose(bool disposing) = 0;
};

} // namespace Corvane::Authentication
