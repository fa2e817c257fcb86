/*
 * Carries out the account operations of the identity flow: creating, refreshing, recovering,
 * attaching, detaching and signing out, with the e-mail proofs and security challenges that these
 * depend on. Commands start one another through the context's launcher; a sign-in by e-mail goes
 * from the prompt to `VerifyEmail`, then to create-or-recover, then to one of the two. The session
 * in the context is the state they share: a creation, refresh, recovery or attach writes its
 * record there before it reports success. These four answer a security challenge by sending the
 * request again with the answer.
 */
#include "Packages/CorvaneAuthentication/IdentityCommands.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Runtime/Strings.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;
using C = IdentityServiceErrorCategory;

namespace {

/// An answer that carried no record: the service said nothing that could be read.
IdentityServiceError EmptyAnswer()
{
    // Gives a success without a record an error category, so that callers can send it down the
    // same path as a real refusal instead of handling the empty case apart.
    return IdentityServiceError{0, C::RequestParseException, "The answer carried no account.", ""};
}

/// The challenge's ways of answering, from the refusal's detail.
std::optional<Services::SecurityChallengeInfo> ChallengeOf(const IdentityServiceError& error)
{
    if (error.Detail.empty())
        return std::nullopt;
    return Services::SecurityChallengeInfo::ParseUnwrapping(Core::Json::Deserialize(error.Detail));
}

// Reads the other account's player id from a conflict refusal. An empty detail, one that yields no
// conflict details, or one without the id gives no value, and the conflict is then reported
// without a player.
std::optional<Pid> RemotePlayerOf(const IdentityServiceError& error)
{
    if (error.Detail.empty())
        return std::nullopt;
    const auto details = Services::AttachConflictDetails::Parse(Core::Json::Deserialize(error.Detail));
    return details ? details->RemotePlayerId : std::nullopt;
}

/// An absolute address: a scheme, "://" and a host.
bool IsAbsoluteAddress(const std::optional<std::string>& text)
{
    if (!text)
        return false;
    const std::size_t scheme = text->find("://");
    return scheme != std::string::npos && scheme > 0 && text->size() > scheme + 3 && (*text)[scheme + 3] != '/';
}

} // namespace

void CreateNewAccountCommand::Track(TrackPromptAction action, ContextOrError context) const
{
    if (_loginCredentials)
        Tracking().FlowStep(_loginCredentials->Type, TrackFlowState::Create, action, std::move(context));
    else
        Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Create, action, std::move(context));
}

// Creates an account and makes it the session's. The loop goes round only after an answered
// challenge, with `_securityLoginCredentials` carrying the answer into the next request; success,
// an unanswered challenge and other refusals all return.
CommandTask<AccountDetails> CreateNewAccountCommand::OnExecute()
{
    // Each security challenge that the player answers sends the creation again with the answer.
    for (;;) {
        Track(TrackPromptAction::Submit);
        const auto created =
            co_await IdentityService().Create(_loginCredentials, Settings().Locale(), std::nullopt, std::nullopt,
                                              _securityLoginCredentials, Settings().CustomAttributes());
        if (created.IsSuccessful() && created.SuccessValue()) {
            Track(TrackPromptAction::Success);
            // No previous account is passed, so the session is built from the service's record
            // alone. It is saved before the verification starts, because that step works on the
            // session's account; as the context is `Create`, an abandoned code prompt still ends
            // in success with the account in place.
            Context().SaveAndSetSession(AccountDetails::From(*created.SuccessValue(), std::nullopt));
            if (_loginCredentials && _loginCredentials->Type == AuthenticationMethod::CorvaneEmailUnverified)
                co_return co_await Context().Launcher().VerifyEmailLinkOrCode(
                    created.SuccessValue()->Verification, *_loginCredentials, Services::AuthContext::Create);
            co_return CommandResult<AccountDetails>::Success(*Context().Account());
        }
        const IdentityServiceError error = created.IsSuccessful() ? EmptyAnswer() : created.ErrorValue();
        if (error.Category == C::SecurityChallenge) {
            Track(TrackPromptAction::Cancel);
            const auto resolved = co_await Context().ResolveSecurityChallenge(ChallengeOf(error), _loginCredentials);
            if (resolved.IsSuccessful()) {
                _securityLoginCredentials = resolved.SuccessValue();
                continue;
            }
            const IdentityErrorInfo info = AuthenticationFlowUtils::ErrorOf(resolved);
            Track(TrackPromptAction::Fail, info.ToString());
            co_return CommandResult<AccountDetails>::Error(info, "Create account failed because of security challenge",
                                                           resolved.ErrorInfo());
        }
        const std::string name = EnumName(error.Category);
        Track(TrackPromptAction::Fail, name);
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
            error, ErrorCategory(), "Create account failed: " + name, _loginCredentials));
    }
}

// Signs in a known account by refreshing its token. The category of a refusal decides what becomes
// of its credentials: `NotFound` and `InvalidInstallCredentials` remove them, the other categories
// leave them, so that a passing failure does not cost the player the account.
CommandTask<AccountDetails> LoginAccountCommand::OnExecute()
{
    if (!Core::Preconditions::NotNullStruct(_account, "accountToLogin"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const AccountDetails account = *_account;
    Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Refresh, TrackPromptAction::Submit);
    const auto refreshed = co_await IdentityService().RefreshToken(
        account.Install, account.Token, _securityLoginCredentials, account.Sso, Settings().CustomAttributes());
    if (refreshed.IsSuccessful() && refreshed.SuccessValue()) {
        Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Refresh, TrackPromptAction::Success);
        Context().SaveAndSetSession(AccountDetails::FromUpdated(*refreshed.SuccessValue(), account));
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    const IdentityServiceError error = refreshed.IsSuccessful() ? EmptyAnswer() : refreshed.ErrorValue();
    std::string message = "Token issue failed: " + EnumName(error.Category);
    switch (error.Category) {
    case C::NotFound:
        message += " Account Not Found.";
        // Removal comes before the awaited callback, so the app's handler runs when the
        // credentials of an account that the service no longer knows have been dealt with.
        Context().RemoveAccountCredentials(account);
        co_await Context().CallbackMapper()->OnVyisTokenInvalid(account);
        break;
    case C::SecurityChallenge: {
        Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Refresh, TrackPromptAction::Cancel);
        const auto resolved = co_await Context().ResolveSecurityChallenge(ChallengeOf(error), std::nullopt);
        // The answer goes into a new run of the same command through the launcher; a further
        // challenge there would prompt again.
        if (resolved.IsSuccessful())
            co_return co_await Context().Launcher().LoginAccount(account, resolved.SuccessValue());
        co_return CommandResult<AccountDetails>::Error(AuthenticationFlowUtils::ErrorOf(resolved),
                                                       "Create account failed because of security challenge.",
                                                       resolved.ErrorInfo());
    }
    case C::InvalidInstallCredentials: Context().RemoveAccountCredentials(account); break;
    // An invalid token alone does not remove the install credentials; the app is told and the
    // error returned.
    case C::InvalidVyisToken:
        message += " Can't verify vyis auth token.";
        co_await Context().CallbackMapper()->OnVyisTokenInvalid(account);
        break;
    default: break;
    }
    Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Refresh, TrackPromptAction::Fail,
                        EnumName(error.Category));
    co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(error, ErrorCategory(), message));
}

// Recovers an account from install credentials alone. A security challenge is not answered here
// but refused as a failed precondition, because it shows that the account is not anonymous; the
// message sends the caller to the login flow.
CommandTask<AccountDetails> RecoverWithCredentialsCommand::OnExecute()
{
    const auto track = [this](TrackPromptAction action, ContextOrError context = std::nullopt) {
        Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::RecoverWithCredentials, action,
                            std::move(context));
    };
    track(TrackPromptAction::Submit);
    const auto recovered =
        co_await IdentityService().RecoverWithCredentials(_installCredentials, Settings().CustomAttributes());
    if (recovered.IsSuccessful() && recovered.SuccessValue()) {
        track(TrackPromptAction::Success);
        Context().SaveAndSetSession(AccountDetails::From(*recovered.SuccessValue(), Context().Account()));
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    const IdentityServiceError error = recovered.IsSuccessful() ? EmptyAnswer() : recovered.ErrorValue();
    track(TrackPromptAction::Fail, EnumName(error.Category));
    if (error.Category == C::SecurityChallenge)
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
            error, IdentityError::Preconditions, ErrorCategory(),
            "Received Security Challenge.The account is not anonymous.Call Login method instead."));
    co_return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo::FromService(error, ErrorCategory(), "Error while attempting to recover the account"));
}

// Has the service invalidate the tokens of the signed-in account. `_saveNewToken` decides whether
// the record that comes back enters the session: `LogoutCommand` asks with false, since it clears
// the session shortly afterwards.
CommandTask<AccountDetails> InvalidateTokensCommand::OnExecute()
{
    const std::optional<AccountDetails> account = Context().Account();
    if (!Core::Preconditions::True(account && account->Install, "Not logged in or no install credentials"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const auto invalidated = co_await IdentityService().Invalidate(account->Install, "en_US");
    if (invalidated.IsSuccessful()) {
        if (_saveNewToken && invalidated.SuccessValue())
            Context().SaveAndSetSession(AccountDetails::FromUpdated(*invalidated.SuccessValue(), *account));
        // The snapshot from before the wait is the fallback if the session has lost its account
        // meanwhile. A success without a record is not an error here, unlike in a creation or a
        // refresh.
        co_return CommandResult<AccountDetails>::Success(Context().Account().value_or(*account));
    }
    const IdentityServiceError error = invalidated.ErrorValue();
    co_return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo::FromService(error, ErrorCategory(), "Invalidate failed. Message: " + error.Message));
}

// Switches the session to a supplied account without asking the service. It goes through
// `ImpersonateSession` and not `SaveAndSetSession`; `AttachCommand` refuses to run while the
// context reports impersonation.
CommandTask<AccountDetails> ImpersonateCommand::OnExecute()
{
    if (!Core::Preconditions::NotNullStruct(_impersonatedAccount, "ImpersonatedAccount"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    Context().ImpersonateSession(AccountDetails::From(*_impersonatedAccount));
    co_return CommandResult<AccountDetails>::Success(*Context().Account());
}

// Signs the account out in steps: the channels, then the other devices when asked, then the stored
// credentials and the shared token, and the session last. The order matters because
// `InvalidateTokens` takes the account and its install credentials from the session and would fail
// its precondition once that is cleared.
CommandTask<Core::Unit> LogoutCommand::OnExecute()
{
    const std::optional<AccountDetails> account = Context().Account();
    if (!account)
        co_return CommandResult<Core::Unit>::Error(IdentityErrorInfo(IdentityError::NotLoggedIn, ErrorCategory()));
    // A silent run switches the notifications off here and on again only after `ClearSession`, so
    // that the clearing falls inside the quiet span.
    if (_silent)
        Context().SetGameAccountNotificationStatus(false);
    std::vector<Task<>> logouts;
    for (const auto& channel : Context().Channels()) {
        const AuthenticationMethod method = channel->Method();
        const bool hasEmail = account->User && account->User->Email;
        const bool hasFacebook = account->User && account->User->Facebook;
        // Channels are chosen by what the account holds: an e-mail channel takes part only when
        // the user has an e-mail, Facebook only when the user has that link, and other channels in
        // any case. For an account without a user both flags are false, so those two kinds are
        // skipped.
        if (AuthenticationFlowUtils::IsCorvaneEmailAccount(method) ? hasEmail
            : method == AuthenticationMethod::Facebook             ? hasFacebook
                                                                   : true)
            logouts.push_back(AuthenticationFlowUtils::LogoutChannel(channel));
    }
    for (const Task<>& logout : logouts) {
        try {
            co_await logout;
        } catch (const std::exception&) {
            // A channel that fails to sign out does not keep the account signed in here.
        }
    }
    // The other devices are signed out first and that outcome is awaited, so that a failure is reported instead of
    // leaving them signed in unnoticed; this device signs out in any case.
    std::optional<IdentityErrorInfo> invalidation;
    if (_allDevices) {
        const CommandResult<AccountDetails> invalidated = co_await Context().Launcher().InvalidateTokens(false);
        if (!invalidated.IsSuccessful())
            invalidation = AuthenticationFlowUtils::ErrorOf(invalidated);
    }
    if (account->Install && account->Install->Identifier)
        Context().AccountStore()->Delete(*account->Install->Identifier);
    // The shared token is deleted only when it belongs to the user who signs out; a token stored
    // for another user stays available for a later sign-in.
    if (const auto stored = Context().SsoTokenStore()->Get();
        stored && stored->User && account->User && stored->User->Id == account->User->Id)
        Context().SsoTokenStore()->Delete();
    Context().ClearSession();
    if (_silent)
        Context().SetGameAccountNotificationStatus(true);
    // The local sign-out is complete at this point, so this error means a partial success: the
    // caller must not conclude from it that the session still exists.
    if (invalidation)
        co_return CommandResult<Core::Unit>::Error(IdentityErrorInfo::CopyOf(*invalidation, ErrorCategory()),
                                                   "Signed out here, but the other devices could not be signed out: " +
                                                       invalidation->Message.value_or(""));
    co_return CommandResult<Core::Unit>::Success({});
}

// Lets the player choose a way to answer the challenge and returns the security credentials with
// which the caller repeats its request. E-mail and captcha can lead to an answer; Facebook,
// password and unknown values end in `LoginNotAvailable`.
CommandTask<Services::SecurityLoginCredentials> ResolveSecurityChallengeCommand::OnExecute()
{
    using Result = CommandResult<Services::SecurityLoginCredentials>;
    const auto fail = [this](IdentityError error, std::string message) {
        return Result::Error(IdentityErrorInfo(error, ErrorCategory(), message, _loginCredentials), message);
    };
    Tracking().SecurityChallengePrompt(TrackPromptAction::View, std::nullopt, std::nullopt);
    // This exception, like the one in `SolveCaptcha`, is turned by the base's `Execute` into an
    // error of kind `Unknown`, so the caller gets a result and not an exception.
    if (!_securityChallengeInfo)
        throw InvalidOperationException("The security challenge has no options");
    const SecurityMethodChoice choice = co_await Context().CallbackMapper()->OnHandleSecurityChallenge(
        _loginCredentials && _loginCredentials->Identifier ? *_loginCredentials->Identifier : std::string(),
        *_securityChallengeInfo);
    Tracking().SecurityChallengePrompt(TrackPromptAction::Submit, choice, std::nullopt);
    switch (choice) {
    case SecurityMethodChoice::Facebook:
        Tracking().SecurityChallengePrompt(TrackPromptAction::Fail, choice, "not implemented");
        co_return fail(IdentityError::LoginNotAvailable,
                       Runtime::Format("Fb security challenge not implemented {0}.", EnumName(choice)));
    case SecurityMethodChoice::EmailAuth: {
        // The choice is checked against the challenge, because the app may return a method that
        // this challenge does not offer.
        const auto& option = _securityChallengeInfo->EmailAuthId;
        if (!option || !option->Id)
            co_return fail(IdentityError::LoginNotAvailable,
                           "No email id found in securityChallengeInfo, resulution: SecurityMethodChoice.EmailAuth");
        Result resolved = co_await Context().Launcher().ResolveEmailAuthSecurityChallenge(option->Id);
        if (resolved.IsSuccessful())
            Tracking().SecurityChallengePrompt(TrackPromptAction::Success, std::nullopt, std::nullopt);
        else
            Tracking().SecurityChallengePrompt(TrackPromptAction::Fail, choice, resolved.ErrorInfo()->Message());
        co_return resolved;
    }
    case SecurityMethodChoice::EmailPassword:
        Tracking().SecurityChallengePrompt(TrackPromptAction::Fail, choice, "not implemented");
        co_return fail(IdentityError::LoginNotAvailable,
                       Runtime::Format("Password not implemented enum: {0}.", EnumName(choice)));
    case SecurityMethodChoice::Captcha: co_return co_await SolveCaptcha();
    }
    Tracking().SecurityChallengePrompt(TrackPromptAction::Fail, choice, "unknown");
    co_return fail(IdentityError::LoginNotAvailable,
                   Runtime::Format("Unknown SecurityMethodChoice enum: {0}.", static_cast<int>(choice)));
}

// Runs the captcha in the app and pairs its solution with the challenge's captcha id.
// `_securityChallengeInfo` must be set, which `OnExecute` has made sure of before it calls this.
CommandTask<Services::SecurityLoginCredentials> ResolveSecurityChallengeCommand::SolveCaptcha()
{
    using Result = CommandResult<Services::SecurityLoginCredentials>;
    const auto& captcha = _securityChallengeInfo->Captcha;
    if (!captcha)
        throw InvalidOperationException("The security challenge offers no captcha");
    // The label serves as the captcha's address, so it is tested before a flow is built on it and
    // shown.
    if (!IsAbsoluteAddress(captcha->Label))
        co_return Result::Error(IdentityErrorInfo(IdentityError::Unknown, ErrorCategory(),
                                                  "SecurityMethodChoice.Captcha: Uri is not valid.",
                                                  _loginCredentials));
    const auto flow = New<Impl::CaptchaChallengeFlow>(*captcha->Label, Context().Tracking());
    // The completion task is taken before the flow goes to the app. The prompt call itself is not
    // awaited: the outcome comes through this task alone, whenever the flow is finished.
    const auto completion = flow->CompletionTask();
    Context().CallbackMapper()->OnPromptCaptcha(flow);
    const Impl::CaptchaChallengeFlow::Outcome outcome = co_await completion;
    if (outcome.IsSuccessful())
        co_return Result::Success(Services::SecurityLoginCredentials{Services::SecurityLoginType::Captcha, captcha->Id,
                                                                     outcome.SuccessValue()});
    if (outcome.ErrorValue() == CaptchaChallengeFlowError::Cancel) {
        Tracking().SecurityChallengePrompt(TrackPromptAction::Cancel, SecurityMethodChoice::Captcha, std::nullopt);
        co_return Result::Error(IdentityErrorInfo(IdentityError::Canceled, ErrorCategory(),
                                                  "User canceled resolving the captcha challenge.", _loginCredentials));
    }
    Tracking().SecurityChallengePrompt(TrackPromptAction::Fail, SecurityMethodChoice::Captcha, std::nullopt);
    co_return Result::Error(IdentityErrorInfo(IdentityError::CaptchaVerificationFailed, ErrorCategory(),
                                              "Captcha flow failed.", _loginCredentials));
}

// Binds a login to the signed-in account. A success renews the session; a refusal is sorted by
// category into a conflict that names the other player, a login that is already this user's own, a
// challenge to answer, or a plain failure.
CommandTask<AccountDetails> AttachByCredentialsCommand::OnExecute()
{
    if (!Core::Preconditions::NotNullStruct(_loginCredentials, "loginCredentials"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const LoginCredentials login = *_loginCredentials;
    const auto track = [this, type = login.Type](TrackPromptAction action, ContextOrError context = std::nullopt) {
        Tracking().FlowStep(type, TrackFlowState::AccountAttach, action, std::move(context));
    };
    track(TrackPromptAction::Submit);
    // This snapshot stands for the account that was signed in when the request was sent, and the
    // new record is applied to it. Without an account there is nothing to update, so a successful
    // answer is then reported as an error as well.
    const std::optional<AccountDetails> current = Context().Account();
    const auto attached =
        co_await IdentityService().Attach(current ? current->Install : std::nullopt, login, Settings().Locale(),
                                          std::nullopt, _securityLoginCredentials, Settings().CustomAttributes());
    const auto& channels = Context().LoginChannelsByAuthMethod();
    const auto found = channels.find(login.Type);
    const std::shared_ptr<LoginChannelBase> channel = found == channels.end() ? nullptr : found->second;
    if (attached.IsSuccessful() && attached.SuccessValue() && current) {
        Context().SaveAndSetSession(AccountDetails::FromUpdated(*attached.SuccessValue(), *current));
        // An unverified address is attached first and verified afterwards. With the context
        // `Create` a prompt without a code ends as success, so the failure branch is for what goes
        // wrong later, such as a refused token refresh.
        if (login.Type == AuthenticationMethod::CorvaneEmailUnverified) {
            const auto verified = co_await Context().Launcher().VerifyEmailLinkOrCode(
                attached.SuccessValue()->Verification, login, Services::AuthContext::Create);
            if (verified.IsSuccessful())
                co_return verified;
            track(TrackPromptAction::Fail, verified.ErrorInfo()->ToString());
            co_await AuthenticationFlowUtils::LogoutChannel(channel);
            co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::CopyOf(
                AuthenticationFlowUtils::ErrorOf(verified), std::nullopt, std::nullopt, login));
        }
        track(TrackPromptAction::Success);
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    const IdentityServiceError error = attached.IsSuccessful() ? EmptyAnswer() : attached.ErrorValue();
    track(TrackPromptAction::Fail, EnumName(error.Category));
    // Gives the refusals below one shape: the service's error, this login and, for conflicts, the
    // other player. `HandleAttachConflictCommand` reads the login and the player from such an
    // error.
    const auto failure = [&](std::string message, std::optional<Pid> player = std::nullopt) {
        return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo::FromService(error, ErrorCategory(), std::move(message), login, player));
    };
    switch (error.Category) {
    // In the two conflict cases the channel stays signed in, because its login may still be used:
    // the conflict handler can switch to the account that owns it, and signs the channel out if
    // the player declines.
    case C::ExtLoginAttachedToDifferentAccount:
        co_return failure(
            Runtime::Format("Attach failed due to conflicting game state with {0}", EnumName(error.Category)),
            RemotePlayerOf(error));
    case C::LoginAttachedToDifferentUserAccount:
        co_return failure("Login is already attached to a different user account.", RemotePlayerOf(error));
    // The login may already belong to this very user, and `Info` on the login tells: equal user
    // ids mean that nothing is left to attach, so the command ends as a success with the account
    // unchanged. A failed request, an answer without a user or a different id counts as bound
    // elsewhere.
    case C::AuthMethodAlreadyAttached: {
        if (current && current->User) {
            const auto info = co_await IdentityService().Info(login, Settings().CustomAttributes());
            if (info.IsSuccessful() && info.SuccessValue() && info.SuccessValue()->User &&
                info.SuccessValue()->User->Id == current->User->Id)
                co_return CommandResult<AccountDetails>::Success(*current);
        }
        co_await AuthenticationFlowUtils::LogoutChannel(channel);
        co_return failure("Login already bound to account under different snuid.");
    }
    // After an answered challenge the attach starts over in a new command with the same login.
    // Otherwise the channel is signed out, so that it does not stay connected to a login that was
    // not attached.
    case C::SecurityChallenge: {
        const auto resolved = co_await Context().ResolveSecurityChallenge(ChallengeOf(error), std::nullopt);
        if (resolved.IsSuccessful())
            co_return co_await Context().Launcher().AttachByCredentials(login, resolved.SuccessValue());
        co_await AuthenticationFlowUtils::LogoutChannel(channel);
        co_return AuthenticationFlowUtils::ConvertIdentityErrorResult<AccountDetails>(resolved);
    }
    default:
        co_await AuthenticationFlowUtils::LogoutChannel(channel);
        co_return failure("Attach failed with: " + error.Message);
    }
}

namespace {

/// The failure of a channel's sign-in as the package's error.
CommandResult<AccountDetails> ChannelFailure(const LoginChannelBase::LoginResult& result, AuthenticationMethod method,
                                             IdentityErrorCategory category, bool withDetail)
{
    // An error result without info is read as a default channel error, so the code below needs no
    // null test for the failure kind or the login.
    const auto info = result.ErrorInfo();
    const LoginChannelErrorInfo channelError = info ? info->Error() : LoginChannelErrorInfo{};
    const std::string name = EnumName(method);
    // Two kinds get an error of their own, so that callers can tell a player's cancel and an
    // unsupported channel from a sign-in that went wrong; the rest share `ChannelLoginFailed`.
    switch (channelError.Failure) {
    case LoginChannelFailure::Canceled:
        return CommandResult<AccountDetails>::Error(IdentityErrorInfo(
            IdentityError::Canceled, category, "login " + name + " canceled login", channelError.Login));
    case LoginChannelFailure::NotSupported:
        return CommandResult<AccountDetails>::Error(IdentityErrorInfo(
            IdentityError::ChannelNotConfigured, category, "login " + name + " not supported", channelError.Login));
    default: break;
    }
    // `AttachCommand` asks for the detail and `LoginCommand` does not. With the inner message
    // "timeout", the first gets it at the end of the error's message and again in the result; the
    // second gets an error without it and a result that carries just "timeout".
    const std::string inner = info ? info->Message() : std::string();
    const std::string message =
        withDetail ? "login " + name + " failed to login. " + inner : "login " + name + " failed to login";
    return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo(IdentityError::ChannelLoginFailed, category, message, channelError.Login),
        withDetail ? message : inner, info, info ? info->Exception() : nullptr);
}

} // namespace

// Obtains a login by the method asked for and attaches it to the current account. E-mail goes
// through an app prompt that calls back, a channel through its own sign-in, and the shared token
// straight from the store. The last two go to `AttachByCredentials` directly, the first by way of
// `AttachEmail`.
CommandTask<AccountDetails> AttachCommand::OnExecute()
{
    // Refused before anything prompts the player or contacts a channel, so an impersonated session
    // does not gain a login.
    if (Context().Impersonating())
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::FailedDueToImpersonation, ErrorCategory()));
    if (!Core::Preconditions::NotNullStruct(Context().Account(), "Account"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    if (AuthenticationFlowUtils::IsCorvaneEmailAccount(_authMethod)) {
        const Services::AuthContext authContext = _authContext;
        // The prompt may call this after the command has finished, so it captures the context
        // weakly and the auth context by value instead of the command itself. When the context is
        // gone, it answers with a precondition error.
        const V2::AccountSubmit submit = [context = WeakContext(), authContext](LoginCredentials credentials) {
            if (const auto live = context.lock())
                return live->Launcher().AttachEmail(std::move(credentials), authContext);
            return CommandTask<AccountDetails>::FromResult(CommandResult<AccountDetails>::Error(
                IdentityErrorInfo(IdentityError::Preconditions, IdentityErrorCategory::Attach)));
        };
        // Attribution has a prompt of its own, opened here with an empty address;
        // `AttributeEmailCommand` comes this way when the user has no e-mail attached yet.
        const V2::AccountResult prompted =
            _authContext == Services::AuthContext::AttributeEmail
                ? co_await Context().CallbackMapper()->OnPromptEmailAttribution(Context().Tracking(), "", submit)
                : co_await Context().CallbackMapper()->OnPromptUserAccountLogin(_authMethod, Context().Tracking(),
                                                                                _authContext, submit);
        if (prompted.IsSuccessful())
            co_return prompted;
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo::CopyOf(AuthenticationFlowUtils::ErrorOf(prompted), ErrorCategory()));
    }
    if (_authMethod != AuthenticationMethod::CorvaneSso) {
        const auto& channels = Context().LoginChannelsByAuthMethod();
        const auto found = channels.find(_authMethod);
        if (found == channels.end())
            co_return CommandResult<AccountDetails>::Error(
                IdentityErrorInfo(IdentityError::ChannelNotConfigured, ErrorCategory()));
        const std::shared_ptr<LoginChannelBase> channel = found->second;
        const auto login = co_await channel->Login();
        if (!login.IsSuccessful())
            co_return ChannelFailure(login, channel->Method(), ErrorCategory(), true);
        const auto attached = co_await Context().Launcher().AttachByCredentials(login.SuccessValue(), std::nullopt);
        // Facebook gets one second try: when the token is reported as invalid, the login is sent
        // once more as limited-login credentials, provided the context returns any. The second
        // answer is final, whatever it is.
        if (!attached.IsSuccessful() && _authMethod == AuthenticationMethod::Facebook &&
            AuthenticationFlowUtils::ErrorOf(attached).Error == IdentityError::ExternalTokenInvalid)
            if (const auto limited = Context().GetFacebookLimitedLoginCredentials(login.SuccessValue(), channel))
                co_return co_await Context().Launcher().AttachByCredentials(*limited, std::nullopt);
        co_return attached;
    }
    const auto stored = Context().SsoTokenStore()->Get();
    if (!stored || !stored->Sso || !stored->Sso->Token)
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::LoginNotAvailable, ErrorCategory()));
    co_return co_await Context().Launcher().AttachByCredentials(
        LoginCredentials{AuthenticationMethod::CorvaneSso, std::nullopt, stored->Sso->Token, std::nullopt},
        std::nullopt);
}

// Settles an attach that failed because the login belongs to another account. The app chooses:
// pass the error through untouched, switch to the other account, or keep the current one, which is
// reported as `Canceled`.
CommandTask<AccountDetails> HandleAttachConflictCommand::OnExecute()
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(_errorInfo, "ErrorInfo");
    checks.NotNullStruct(Context().Account(), "Account");
    if (!checks.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const IdentityErrorInfo conflict = *_errorInfo;
    const RecoveryChoice choice = co_await Context().CallbackMapper()->OnPromptAccountRecovery(
        Context().Account(), AttachConflict{conflict.Login.value_or(LoginCredentials{}), conflict.PlayerId},
        _authMethod);
    // Passing through returns the original error before any tracking step is made, so the caller
    // can handle the conflict in its own way.
    if (choice == RecoveryChoice::AttachConflictPassthrough)
        co_return CommandResult<AccountDetails>::Error(conflict);
    const auto track = [this, &conflict](TrackPromptAction action, ContextOrError context = std::nullopt) {
        Tracking().RecoverPrompt(std::optional(conflict), action, std::move(context));
    };
    track(TrackPromptAction::View);
    if (choice == RecoveryChoice::Recover) {
        track(TrackPromptAction::Submit);
        const LoginCredentials taken = conflict.Login.value_or(LoginCredentials{});
        // Copied before the sign-out, which clears the session; this copy is the way back if the
        // switch fails.
        const AccountDetails previous = *Context().Account();
        static_cast<void>(co_await Context().Launcher().Logout(true, false));
        // An address taken without a secret is proved by the code mailed to it before the switch: the conflict
        // names the address only, and nothing of it signs the owner in.
        const bool provedByCode =
            AuthenticationFlowUtils::IsCorvaneEmailAccount(taken.Type) && AuthenticationFlowUtils::HasNoSecret(taken);
        const CommandResult<AccountDetails> switched =
            provedByCode ? co_await Context().Launcher().CreateOrRecoverAccountWithEmail(taken, false)
                         : co_await Context().Launcher().CreateOrRecoverAccount(taken, false);
        if (switched.IsSuccessful()) {
            track(TrackPromptAction::Success);
            co_return switched;
        }
        track(TrackPromptAction::Fail, EnumName(conflict.Error));
        // A failed switch would leave the player signed out, so the previous account is signed in
        // again. The result returned is still that of the switch, so the caller learns why it
        // failed even when the way back worked.
        const CommandResult<AccountDetails> restored =
            co_await Context().Launcher().LoginAccount(previous, std::nullopt);
        if (!restored.IsSuccessful()) {
            // The sign-out removed the previous account from the store. Unless the service said that it is gone or
            // that its credentials are no good, it is written back, so that a lost connection does not lose it.
            const IdentityErrorInfo error = AuthenticationFlowUtils::ErrorOf(restored);
            // A failure that did not come from the service, such as a cancellation, carries no
            // service error and counts as `Unknown`; the account is then written back.
            const auto category = error.ServiceError ? error.ServiceError->Category : C::Unknown;
            if (category != C::NotFound && category != C::InvalidInstallCredentials)
                Context().AccountStore()->Save(previous);
        }
        co_return switched;
    }
    track(TrackPromptAction::Cancel);
    // Declining gives up the login too: its channel is signed out, so that it does not stay
    // connected to an account that is not in use here.
    if (conflict.Login) {
        const auto& channels = Context().LoginChannelsByAuthMethod();
        if (const auto found = channels.find(conflict.Login->Type); found != channels.end())
            co_await AuthenticationFlowUtils::LogoutChannel(found->second);
    }
    co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo(
        IdentityError::Canceled, IdentityErrorCategory::Attach, "Account Recovery canceled by user."));
}

// Signs in to the account that owns a login and makes it the session's.
// `_createGameAccountIfNotFound` turns a `NotFound` into a creation with the same login; without
// the flag that answer is an error like the rest.
CommandTask<AccountDetails> RecoverExistingAccountCommand::OnExecute()
{
    if (!Core::Preconditions::NotNullStruct(_loginCredentials, "loginCredentials"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const LoginCredentials login = *_loginCredentials;
    const auto track = [this, type = login.Type](TrackPromptAction action, ContextOrError context = std::nullopt) {
        Tracking().FlowStep(type, TrackFlowState::AccountRecovery, action, std::move(context));
    };
    // An address alone does not show who owns it, so an e-mail login without a secret is refused
    // before the service is asked.
    if (AuthenticationFlowUtils::IsCorvaneEmailAccount(login.Type) && AuthenticationFlowUtils::HasNoSecret(login)) {
        track(TrackPromptAction::Fail, "Invalid login credentials");
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo(
            IdentityError::Unknown, ErrorCategory(), "Invalid login credentials for account recovery.", login));
    }
    track(TrackPromptAction::Submit);
    const auto recovered = co_await IdentityService().Recover(login, Settings().Locale(), std::nullopt, std::nullopt,
                                                              _securityLoginCredentials, Settings().CustomAttributes());
    if (recovered.IsSuccessful() && recovered.SuccessValue()) {
        track(TrackPromptAction::Success);
        Context().SaveAndSetSession(AccountDetails::From(*recovered.SuccessValue(), std::nullopt));
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    const IdentityServiceError error = recovered.IsSuccessful() ? EmptyAnswer() : recovered.ErrorValue();
    if (error.Category == C::NotFound && _createGameAccountIfNotFound)
        co_return co_await Context().Launcher().CreateNewAccount(login, _securityLoginCredentials);
    if (error.Category == C::SecurityChallenge) {
        const auto resolved = co_await Context().ResolveSecurityChallenge(ChallengeOf(error), std::nullopt);
        if (resolved.IsSuccessful()) {
            track(TrackPromptAction::Cancel);
            // The repeat passes false as its last argument, so after a challenge a `NotFound` is
            // reported and does not lead to a creation.
            co_return co_await Context().Launcher().RecoverExistingAccount(login, resolved.SuccessValue(), false);
        }
        const IdentityErrorInfo info = AuthenticationFlowUtils::ErrorOf(resolved);
        track(TrackPromptAction::Fail, info.Message);
        co_return CommandResult<AccountDetails>::Error(info);
    }
    const std::string name = EnumName(error.Category);
    track(TrackPromptAction::Fail, name);
    co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
        error, ErrorCategory(), "Error while attempting to recover the account: " + name, login));
}

// Decides between recovery and creation. Without `_createGameAccountIfNotFound` only a recovery is
// tried. With it `GameAccountExists` decides, except for an unverified address, which goes
// straight to creation.
CommandTask<AccountDetails> CreateOrRecoverAccountCommand::OnExecute()
{
    // Without credentials, the recovery refuses them as its precondition; anything else is an unexpected failure.
    if (!_createGameAccountIfNotFound)
        co_return co_await Context().Launcher().RecoverExistingAccount(_loginCredentials, std::nullopt, false);
    if (!_loginCredentials)
        throw InvalidOperationException("Create or recover without login credentials");
    const LoginCredentials login = *_loginCredentials;
    if (login.Type == AuthenticationMethod::CorvaneEmailUnverified)
        co_return co_await Context().Launcher().CreateNewAccount(login, std::nullopt);
    const auto exists = co_await IdentityService().GameAccountExists(login);
    // A failed question is an error and not a no: taking it for absence would start a creation for
    // a login that may already have an account.
    if (!exists.IsSuccessful()) {
        const IdentityServiceError error = exists.ErrorValue();
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
            error, ErrorCategory(),
            Runtime::Format("GameAccountExists() request failed: {0}", EnumName(error.Category)), login));
    }
    if (exists.SuccessValue().value_or(false)) {
        Tracking().FlowStep(login.Type, TrackFlowState::AccountRecovery, TrackPromptAction::View);
        // True lets the recovery fall back to a creation should the account be gone by the time it
        // is asked for.
        co_return co_await Context().Launcher().RecoverExistingAccount(login, std::nullopt, true);
    }
    co_return co_await Context().Launcher().CreateNewAccount(login, std::nullopt);
}

// Signs in by e-mail prompt, channel or shared token, the same three ways as `AttachCommand`, but
// ends in create-or-recover and so replaces the session's account instead of adding to it. The
// create flag is handed down on each path.
CommandTask<AccountDetails> LoginCommand::OnExecute()
{
    if (AuthenticationFlowUtils::IsCorvaneEmailAccount(_authMethod)) {
        const bool create = _createGameAccountIfNotFound;
        // The app runs the prompt and calls the lambda with the credentials entered. The flag was
        // copied out of the member so that the lambda does not need the command to exist, and the
        // prompt's result is returned as this command's own.
        co_return co_await Context().CallbackMapper()->OnPromptUserAccountLogin(
            _authMethod, Context().Tracking(), Services::AuthContext::CreateOrRecover,
            [context = WeakContext(), create](LoginCredentials credentials) {
                if (const auto live = context.lock())
                    return live->Launcher().CreateOrRecoverAccountWithEmail(std::move(credentials), create);
                return CommandTask<AccountDetails>::FromResult(CommandResult<AccountDetails>::Error(
                    IdentityErrorInfo(IdentityError::Preconditions, IdentityErrorCategory::Login)));
            });
    }
    if (_authMethod != AuthenticationMethod::CorvaneSso) {
        const auto& channels = Context().LoginChannelsByAuthMethod();
        const auto found = channels.find(_authMethod);
        if (found == channels.end())
            co_return CommandResult<AccountDetails>::Error(
                IdentityErrorInfo(IdentityError::ChannelNotConfigured, ErrorCategory()));
        const std::shared_ptr<LoginChannelBase> channel = found->second;
        const auto login = co_await channel->Login();
        if (!login.IsSuccessful())
            co_return ChannelFailure(login, channel->Method(), ErrorCategory(), false);
        const auto signedIn =
            co_await Context().Launcher().CreateOrRecoverAccount(login.SuccessValue(), _createGameAccountIfNotFound);
        // Only an invalid external token on Facebook leads to the second try. A failure of another
        // kind is returned at once, and so is this one when there are no limited credentials to
        // send.
        if (!signedIn.IsSuccessful() && _authMethod == AuthenticationMethod::Facebook &&
            AuthenticationFlowUtils::ErrorOf(signedIn).Error == IdentityError::ExternalTokenInvalid)
            if (const auto limited = Context().GetFacebookLimitedLoginCredentials(login.SuccessValue(), channel))
                co_return co_await Context().Launcher().CreateOrRecoverAccount(*limited, _createGameAccountIfNotFound);
        co_return signedIn;
    }
    const auto stored = Context().SsoTokenStore()->Get();
    if (!stored || !stored->Sso)
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::LoginNotAvailable, ErrorCategory()));
    co_return co_await Context().Launcher().CreateOrRecoverAccount(
        LoginCredentials{AuthenticationMethod::CorvaneSso, std::nullopt, stored->Sso->Token, std::nullopt},
        _createGameAccountIfNotFound);
}

// Brings the session's game and user data up to date. The credentials must be of the install kind
// and the service client must hold a user session; the checks are gathered, so each is evaluated
// even after one has failed.
CommandTask<AccountDetails> FetchAccountDetailsCommand::OnExecute()
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(_loginCredentials, "Login Credentials is null");
    checks.True(_loginCredentials && _loginCredentials->Type == AuthenticationMethod::InstallCredentials,
                "Not install credentials");
    checks.True(Context().ServiceClient()->HasUserAuth(), "No User Auth Session");
    if (!checks.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const auto info = co_await IdentityService().Info(_loginCredentials, Settings().CustomAttributes());
    if (!info.IsSuccessful()) {
        const IdentityServiceError error = info.ErrorValue();
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo::FromService(error, IdentityErrorCategory::Info,
                                           "Fetching Account failed. Message: " + error.Message, _loginCredentials));
    }
    std::optional<AccountDetails> current = Context().Account();
    // The session is saved only when something differs, so a fetch that brings no news does not
    // set it again. An answer without a record also leaves it alone and still ends as a success.
    if (current && info.SuccessValue() &&
        (info.SuccessValue()->Game != current->Game || info.SuccessValue()->User != current->User)) {
        current->UpdateAccountInfo(*info.SuccessValue());
        Context().SaveAndSetSession(*current);
    }
    co_return CommandResult<AccountDetails>::Success(Context().Account().value_or(AccountDetails{}));
}

// Takes a login method off the signed-in account. The request carries the player id, so an account
// without one is refused like a missing session, and the dereferences after the check rely on
// that.
CommandTask<AccountDetails> DetachCommand::OnExecute()
{
    const std::optional<AccountDetails> current = Context().Account();
    if (!Core::Preconditions::True(current && current->Game && current->Game->PlayerId, "Not logged in."))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const auto detached = co_await IdentityService().DetachLogin(current->Game->PlayerId->Value(), _authMethod,
                                                                 current->Install, "en_US");
    if (detached.IsSuccessful() && detached.SuccessValue()) {
        Context().SaveAndSetSession(AccountDetails::FromUpdated(*detached.SuccessValue(), *current));
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    const IdentityServiceError error = detached.IsSuccessful() ? EmptyAnswer() : detached.ErrorValue();
    co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
        error, ErrorCategory(),
        Runtime::Format("Detach {0} failed. Message: {1}", EnumName(_authMethod), error.Message)));
}

namespace {

/// The context that the service is sent for an e-mail sign-in, and whether verification is required with it: an
/// attribution goes as a create-or-recover that must be verified.
std::pair<Services::AuthContext, bool> EmailAuthContextOf(Services::AuthContext context)
{
    // `AttributeEmail` becomes `CreateOrRecover` with true; `SecurityChallenge`, for one, stays as
    // it is with false, and the service's answer then says whether the address must be verified.
    if (context == Services::AuthContext::AttributeEmail)
        return {Services::AuthContext::CreateOrRecover, true};
    return {context, false};
}

/// The four operations of a code prompt: the second version's, and the first version's, which answer the same in
/// its error kind.
struct CodePromptDelegates
{
    V2::CredentialsSubmit Submit;
    V2::CodeRequest RequestAuthCode;
    SecretSubmit SubmitLegacy;
    SecretCodeRequest RequestAuthCodeLegacy;
};

// Both arguments are taken by value, so that the coroutine keeps them in its own frame after the
// lambda that started it has returned.
Task<Core::Result<LoginCredentials, AuthSecretError>> SubmitLegacy(V2::CredentialsSubmit submit,
                                                                   LoginCredentials credentials)
{
    const V2::CredentialsResult result = co_await submit(std::move(credentials));
    if (result.IsSuccessful())
        co_return Core::Result<LoginCredentials, AuthSecretError>::Success(result.SuccessValue());
    co_return AuthenticationFlowUtils::ToAuthSecretResult(AuthenticationFlowUtils::ErrorOf(result));
}

Task<Core::Result<AuthSecretError>> RequestAuthCodeLegacy(V2::CodeRequest request)
{
    const V2::CodeStatus result = co_await request();
    if (result.IsSuccessful())
        co_return Core::Result<AuthSecretError>::Success();
    co_return AuthenticationFlowUtils::ToSimpleAuthSecretResult(AuthenticationFlowUtils::ErrorOf(result));
}

/// The delegates of a code prompt over a command's `Submit` and `RequestAuthCode`. The prompt holds the command
/// weakly: the app may keep the prompt, and the command's own run keeps it alive while it waits.
template <class Command>
CodePromptDelegates DelegatesOf(const std::shared_ptr<Command>& command, IdentityErrorInfo gone)
{
    const std::weak_ptr<Command> self = command;
    CodePromptDelegates delegates;
    delegates.Submit = [self, gone](LoginCredentials credentials) {
        if (const auto live = self.lock())
            return live->Submit(std::move(credentials));
        return Task<V2::CredentialsResult>::FromResult(V2::CredentialsResult::Error(gone));
    };
    delegates.RequestAuthCode = [self, gone] {
        if (const auto live = self.lock())
            return live->RequestAuthCode();
        return Task<V2::CodeStatus>::FromResult(V2::CodeStatus::Error(gone));
    };
    // The legacy lambdas capture copies of the first two, so a caller can move `Submit` and
    // `RequestAuthCode` out of the struct without emptying them.
    delegates.SubmitLegacy = [submit = delegates.Submit](LoginCredentials credentials) {
        return SubmitLegacy(submit, std::move(credentials));
    };
    delegates.RequestAuthCodeLegacy = [request = delegates.RequestAuthCode] { return RequestAuthCodeLegacy(request); };
    return delegates;
}

LoginCredentials UnverifiedEmail(const std::string& email)
{
    return LoginCredentials{AuthenticationMethod::CorvaneEmailUnverified, email, std::nullopt, std::nullopt};
}

} // namespace

// Starts the e-mail proof at the service, whose answer says whether the address must be verified
// by a code. `_captchaToken` links the passes: it is set from the solved captcha and sent with the
// next request.
CommandTask<Services::InitEmailAuthResult> InitEmailAuthCommand::OnExecute()
{
    using Result = CommandResult<Services::InitEmailAuthResult>;
    // One captcha is solved at the most: a second challenge, with the token given, ends the command.
    for (;;) {
        const auto [context, requireVerification] = EmailAuthContextOf(_authContext);
        const auto started = co_await IdentityService().InitEmailAuth(_email, Settings().Locale(), _captchaToken,
                                                                      context, requireVerification);
        if (started.IsSuccessful() && started.SuccessValue()) {
            if (started.SuccessValue()->RequireVerification)
                Tracking().FlowStep(AuthenticationMethod::CorvaneEmailUnverified, TrackFlowState::Connect,
                                    TrackPromptAction::Success, "verification_required");
            co_return Result::Success(*started.SuccessValue());
        }
        const IdentityServiceError error = started.IsSuccessful() ? EmptyAnswer() : started.ErrorValue();
        const LoginCredentials credentials = UnverifiedEmail(_email);
        const std::string prefix = _actionName + " email failed at initializing email auth: ";
        if (error.Category != C::SecurityChallenge)
            co_return Result::Error(
                IdentityErrorInfo::FromService(error, ErrorCategory(), prefix + error.Message, credentials));
        if (_captchaToken)
            co_return Result::Error(IdentityErrorInfo::FromService(
                error, ErrorCategory(), "Failed to resolve the security challenge with the captcha token.",
                credentials));
        const auto info = ChallengeOf(error);
        // Of the ways that a challenge can offer only a captcha is usable at this point: an answer
        // by e-mail would itself need `InitEmailAuth`, which is the very request being challenged.
        if (!info || !info->Captcha)
            co_return Result::Error(IdentityErrorInfo::FromService(
                error, ErrorCategory(),
                prefix + "Server should not return a security challenge other than Captcha for email auth "
                         "initialization."));
        const auto resolved = co_await Context().ResolveSecurityChallenge(info, std::nullopt);
        if (!resolved.IsSuccessful())
            co_return AuthenticationFlowUtils::ConvertIdentityErrorResult<Services::InitEmailAuthResult>(resolved);
        _captchaToken = resolved.SuccessValue().Secret;
    }
}

// Trades the code that the player typed for a token. The returned credentials are of kind
// `EmailToken` and carry the token as their secret, so what follows the prompt signs in with the
// token and not with the code.
Task<V2::CredentialsResult> PromptEmailVerificationCommand::Submit(LoginCredentials credentials)
{
    const auto verified = co_await IdentityService().VerifyEmailAuth(_email, credentials.Secret, Settings().Locale());
    if (verified.IsSuccessful() && verified.SuccessValue() && verified.SuccessValue()->Token)
        co_return V2::CredentialsResult::Success(
            LoginCredentials{AuthenticationMethod::EmailToken, _email, verified.SuccessValue()->Token, std::nullopt});
    const IdentityServiceError error = verified.IsSuccessful() ? EmptyAnswer() : verified.ErrorValue();
    // The two malformed categories are treated as an expired code: a new one is requested first,
    // and the error then tells the prompt what happened. Whether the new request worked is not
    // reported here.
    if (error.Category == C::AuthMalformed || error.Category == C::MalformedRequest) {
        static_cast<void>(co_await RequestAuthCode());
        co_return V2::CredentialsResult::Error(IdentityErrorInfo(IdentityError::AuthenticationCodeExpired,
                                                                 ErrorCategory(), "Authentictaion code expired"));
    }
    co_return V2::CredentialsResult::Error(IdentityErrorInfo::FromService(error, ErrorCategory()));
}

// Asks for a new code by starting the e-mail proof again, without a captcha token, so a challenge
// at this point is an error for the prompt. An answer that requires no verification is an error
// too, because the prompt is waiting for a code.
Task<V2::CodeStatus> PromptEmailVerificationCommand::RequestAuthCode()
{
    const auto [context, requireVerification] = EmailAuthContextOf(_authContext);
    const auto started = co_await IdentityService().InitEmailAuth(_email, Settings().Locale(), std::nullopt, context,
                                                                  requireVerification);
    if (!started.IsSuccessful())
        co_return V2::CodeStatus::Error(
            IdentityErrorInfo::FromService(started.ErrorValue(), ErrorCategory(),
                                           Runtime::Format("PromptAuthCodeLoop.RequestAuthCode failed with: {0}.",
                                                           EnumName(started.ErrorValue().Category))));
    if (!started.SuccessValue() || !started.SuccessValue()->RequireVerification)
        co_return V2::CodeStatus::Error(IdentityErrorInfo(IdentityError::ServerInternal, ErrorCategory(),
                                                          "RequireVerification is false in response."));
    co_return V2::CodeStatus::Success();
}

CommandTask<LoginCredentials> PromptEmailVerificationCommand::OnExecute()
{
    // `shared_from_this` needs the command to be owned by a shared pointer already. The callbacks
    // made here answer `Canceled` once the command is gone.
    auto delegates = DelegatesOf(std::static_pointer_cast<PromptEmailVerificationCommand>(shared_from_this()),
                                 IdentityErrorInfo(IdentityError::Canceled, ErrorCategory()));
    co_return co_await Context().CallbackMapper()->OnPromptEmailVerificationAuthCode(
        Context().Tracking(), _email, _authContext, std::move(delegates.Submit), std::move(delegates.RequestAuthCode),
        std::move(delegates.SubmitLegacy), std::move(delegates.RequestAuthCodeLegacy));
}

// Asks the player to confirm a new account and settles the opt-in choice. A refusal is an error of
// kind `Canceled`, so callers stop before an account is created; the decision travels in
// `EmailVerificationResult` to the command that goes on to create or attach.
CommandTask<OptInChoice> PromptConfirmAccountCreationCommand::OnExecute()
{
    const std::string email = _loginCredentials.Identifier.value_or("");
    Services::ShowOptInConsentResult consent;
    // The consent question is shown by default; the context's settings are fetched only when
    // `_accountExists` is true, and they then replace the default.
    consent.ShowConsent = true;
    if (_accountExists)
        consent = co_await Context().GetConsentSettings(email);
    const std::string shown = consent.ShowConsent ? "optin_requested" : "na";
    const auto track = [this](TrackPromptAction action, ContextOrError context) {
        Tracking().FlowStep(_loginCredentials.Type, TrackFlowState::CreateConfirm, action, std::move(context));
    };
    track(TrackPromptAction::View, shown);
    const ConfirmCreateResult answer =
        co_await Context().CallbackMapper()->OnConfirmCreateAccount(email, ConsentSettings(consent));
    if (answer.Confirmed) {
        // A choice counts only if the question was shown: with `ShowConsent` false the decision is
        // `NoChoice`, whatever the app returned.
        const OptInChoice decision = consent.ShowConsent ? answer.Choice : OptInChoice::NoChoice;
        track(TrackPromptAction::Submit, AuthenticationFlowTrackingUtils::OptInDecisionContext(decision));
        co_return CommandResult<OptInChoice>::Success(decision);
    }
    track(TrackPromptAction::Cancel, shown);
    co_return CommandResult<OptInChoice>::Error(
        IdentityErrorInfo(IdentityError::Canceled, ErrorCategory(),
                          "User doesn't confirm creating account with email: " + email, _loginCredentials));
}

// Takes an address to a login that the next command can use. It starts the proof; if no
// verification is required, it confirms the creation and returns the bare address. Otherwise it
// looks up the user, confirms a creation if there is none, and has the player type the code. The
// result also says whether an account is being created and what the opt-in choice was.
CommandTask<EmailVerificationResult> VerifyEmailCommand::OnExecute()
{
    using Result = CommandResult<EmailVerificationResult>;
    if (!Core::Preconditions::NotNullOrEmpty(_email, "Email is null or empty"))
        co_return Result::Error(PreconditionError());
    const auto started = co_await Context().Launcher().InitEmailAuth(_email, _authContext, _actionName, std::nullopt);
    if (!started.IsSuccessful())
        co_return Result::Error(AuthenticationFlowUtils::ErrorOf(started));
    OptInChoice decision = OptInChoice::NoChoice;
    const LoginCredentials unverified = UnverifiedEmail(_email);
    // An address that needs no verification is taken as new: no code is asked for, and the result
    // says that an account is being created.
    if (!started.SuccessValue().RequireVerification) {
        const auto confirmed = co_await Context().Launcher().PromptConfirmAccountCreation(unverified, _accountExists);
        if (!confirmed.IsSuccessful())
            co_return Result::Error(AuthenticationFlowUtils::ErrorOf(confirmed));
        co_return Result::Success(EmailVerificationResult{unverified, true, confirmed.SuccessValue()});
    }
    const auto exists = co_await IdentityService().UserAccountExists(unverified);
    if (!exists.IsSuccessful())
        co_return Result::Error(IdentityErrorInfo::FromService(
            exists.ErrorValue(), ErrorCategory(),
            Runtime::Format("UserAccountExists() request failed: {0}.", EnumName(exists.ErrorValue().Category)),
            unverified));
    // An empty answer counts as no user. The confirmation comes before the code, so that a player
    // who declines is not prompted for one. An attribution skips it, because
    // `AttributeEmailCommand` asks about consent at its end.
    const bool creating = !exists.SuccessValue().value_or(false);
    if (creating && _authContext != Services::AuthContext::AttributeEmail) {
        const auto confirmed = co_await Context().Launcher().PromptConfirmAccountCreation(unverified, _accountExists);
        if (!confirmed.IsSuccessful())
            co_return Result::Error(AuthenticationFlowUtils::ErrorOf(confirmed));
        decision = confirmed.SuccessValue();
    }
    const auto verified = co_await Context().Launcher().PromptEmailVerification(_email, _authContext);
    if (!verified.IsSuccessful())
        co_return Result::Error(IdentityErrorInfo(IdentityError::Canceled, ErrorCategory(),
                                                  "User canceled submitting an auth code.", unverified));
    co_return Result::Success(EmailVerificationResult{verified.SuccessValue(), creating, decision});
}

// Proves the address first and signs in with the login that comes out of the proof. Of the
// credentials given, only the identifier is used.
CommandTask<AccountDetails> CreateOrRecoverAccountWithEmailCommand::OnExecute()
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(_loginCredentials, "LoginCredentials");
    checks.NotNullOrEmpty(_loginCredentials ? _loginCredentials->Identifier : std::nullopt,
                          "LoginCredentials Identifier");
    if (!checks.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const auto verification = co_await Context().Launcher().VerifyEmail(*_loginCredentials->Identifier,
                                                                        Services::AuthContext::CreateOrRecover);
    if (!verification.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(AuthenticationFlowUtils::ErrorOf(verification));
    const EmailVerificationResult verified = verification.SuccessValue();
    const std::string optIn = AuthenticationFlowTrackingUtils::OptInDecisionContext(verified.OptInDecision);
    const AuthenticationMethod type = verified.Login.Type;
    Tracking().FlowStep(type, TrackFlowState::Create, TrackPromptAction::Submit);
    const CommandResult<AccountDetails> result =
        co_await Context().Launcher().CreateOrRecoverAccount(verified.Login, _createGameAccountIfNotFound);
    if (result.IsSuccessful()) {
        Tracking().FlowStep(type, TrackFlowState::Create, TrackPromptAction::Success, optIn);
        // Only a new account sends its opt-in choice. The call is not awaited, so its outcome has
        // no effect on a sign-in that has already succeeded.
        if (verified.CreatingAccount)
            Context().SetEmailOptIn(verified.OptInDecision, Services::OptOutStatusInputType::CreateAccount).Forget();
    } else {
        Tracking().FlowStep(type, TrackFlowState::Create, TrackPromptAction::Fail,
                            EnumName(AuthenticationFlowUtils::ErrorOf(result).Error));
    }
    co_return result;
}

// Does for the current account what `CreateOrRecoverAccountWithEmailCommand` does for a sign-in:
// proves the address, then uses the login from the proof. The auth context comes from the caller,
// so an attribution also runs its verification as one.
CommandTask<AccountDetails> AttachEmailCommand::OnExecute()
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(_loginCredentials, "LoginCredentials");
    checks.NotNullOrEmpty(_loginCredentials ? _loginCredentials->Identifier : std::nullopt,
                          "loginCredentials identifier");
    if (!checks.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const auto verification = co_await Context().Launcher().VerifyEmail(*_loginCredentials->Identifier, _authContext);
    if (!verification.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo::CopyOf(AuthenticationFlowUtils::ErrorOf(verification), ErrorCategory()));
    const EmailVerificationResult verified = verification.SuccessValue();
    _loginCredentials = verified.Login;
    const AuthenticationMethod type = verified.Login.Type;
    Tracking().FlowStep(type, TrackFlowState::Create, TrackPromptAction::Submit);
    const CommandResult<AccountDetails> attached =
        co_await Context().Launcher().AttachByCredentials(verified.Login, std::nullopt);
    if (attached.IsSuccessful()) {
        Tracking().FlowStep(type, TrackFlowState::Create, TrackPromptAction::Success,
                            AuthenticationFlowTrackingUtils::OptInDecisionContext(verified.OptInDecision));
        if (verified.CreatingAccount)
            Context().SetEmailOptIn(verified.OptInDecision, Services::OptOutStatusInputType::CreateAccount).Forget();
    } else {
        Tracking().FlowStep(type, TrackFlowState::Create, TrackPromptAction::Fail,
                            AuthenticationFlowUtils::ErrorOf(attached).Message);
    }
    co_return attached;
}

// Answers a security challenge by proving an e-mail address with a code. It chains `InitEmailAuth`
// and `PromptEmailVerification` and returns the resulting token as security credentials, which the
// caller sends with its repeated request.
CommandTask<Services::SecurityLoginCredentials> ResolveEmailAuthSecurityChallengeCommand::OnExecute()
{
    using Result = CommandResult<Services::SecurityLoginCredentials>;
    if (!Core::Preconditions::NotNullOrEmpty(_email, "Email is null or empty"))
        co_return Result::Error(PreconditionError());
    const std::string email = *_email;
    const auto started = co_await Context().Launcher().InitEmailAuth(email, Services::AuthContext::SecurityChallenge,
                                                                     "Resolving security challenge", std::nullopt);
    if (!started.IsSuccessful())
        co_return Result::Error(started.ErrorInfo());
    // Without a code nothing would be proved, so an answer that asks for no verification cannot
    // settle the challenge and ends as a server error.
    if (!started.SuccessValue().RequireVerification)
        co_return Result::Error(IdentityErrorInfo(IdentityError::ServerInternal, ErrorCategory(),
                                                  "Unverified email is not allowed for changing email."));
    const auto verified =
        co_await Context().Launcher().PromptEmailVerification(email, Services::AuthContext::SecurityChallenge);
    if (!verified.IsSuccessful())
        co_return Result::Error(IdentityErrorInfo(IdentityError::Canceled, ErrorCategory(),
                                                  "User canceled submitting an auth code.", UnverifiedEmail(email)));
    // The secret is the token that `PromptEmailVerificationCommand::Submit` received, hence the
    // type `CorvaneEmailToken`; `VerifyEmailLinkOrCodeCommand` sends a typed code under
    // `CorvaneEmailAuth` instead.
    co_return Result::Success(Services::SecurityLoginCredentials{Services::SecurityLoginType::CorvaneEmailToken, email,
                                                                 verified.SuccessValue().Secret});
}

// Has a code sent, by `VerifyAccount` when the address of an existing account is being verified
// and by the service's `RequestAuthCode` in other contexts.
Task<V2::CodeStatus> PromptAuthCodeLoopCommand::RequestAuthCode()
{
    const LoginCredentials credentials = UnverifiedEmail(_emailAddress);
    const auto requested =
        _authContext == Services::AuthContext::Verify
            ? co_await IdentityService().VerifyAccount(credentials, Settings().Locale(), std::nullopt)
            : co_await IdentityService().RequestAuthCode(credentials, Settings().Locale(), _authContext);
    if (!requested.IsSuccessful())
        co_return V2::CodeStatus::Error(IdentityErrorInfo::FromService(requested.ErrorValue(), ErrorCategory()));
    // An answer that names no method is taken as a code. Another method, such as a link, is
    // refused, because this prompt waits for typed input.
    const auto method = requested.SuccessValue().value_or(Services::VerificationMethod::Code);
    if (method != Services::VerificationMethod::Code)
        co_return V2::CodeStatus::Error(
            IdentityErrorInfo(IdentityError::VerificationMethodInvalid, ErrorCategory(),
                              "Wrong Verification method in response: " + EnumName(method)));
    co_return V2::CodeStatus::Success();
}

// Tests the code by using it: `Info` is asked with the credentials that hold it, and a success
// means that they are accepted. The same credentials go back with the code still as their secret;
// the data that `Info` returned is not used.
Task<V2::CredentialsResult> PromptAuthCodeLoopCommand::Submit(LoginCredentials credentials)
{
    const auto info = co_await IdentityService().Info(credentials, Settings().CustomAttributes());
    if (info.IsSuccessful())
        co_return V2::CredentialsResult::Success(credentials);
    const IdentityServiceError error = info.ErrorValue();
    if (error.Category == C::AuthMalformed || error.Category == C::MalformedRequest) {
        static_cast<void>(co_await RequestAuthCode());
        co_return V2::CredentialsResult::Error(IdentityErrorInfo::FromService(
            error, IdentityError::AuthenticationCodeExpired, ErrorCategory(), "Authenticaiton Secred Expired"));
    }
    co_return V2::CredentialsResult::Error(IdentityErrorInfo::FromService(error, ErrorCategory()));
}

CommandTask<LoginCredentials> PromptAuthCodeLoopCommand::OnExecute()
{
    auto delegates = DelegatesOf(std::static_pointer_cast<PromptAuthCodeLoopCommand>(shared_from_this()),
                                 IdentityErrorInfo(IdentityError::Canceled, ErrorCategory()));
    co_return co_await Context().CallbackMapper()->OnPromptAuthCode(
        Context().Tracking(), _emailAddress, _authContext, std::move(delegates.Submit),
        std::move(delegates.RequestAuthCode), std::move(delegates.SubmitLegacy),
        std::move(delegates.RequestAuthCodeLegacy));
}

// Carries out the verification that the service asked for, by link or by code. In the context
// `Verify` a missing method or an abandoned prompt is an error; in the other contexts the
// verification is optional and both cases end as a success.
CommandTask<AccountDetails> VerifyEmailLinkOrCodeCommand::OnExecute()
{
    const bool verifying = _authContext == Services::AuthContext::Verify;
    const AccountDetails current = Context().Account().value_or(AccountDetails{});
    if (!_verificationMethod) {
        if (verifying)
            co_return CommandResult<AccountDetails>::Error(PreconditionError());
        co_return CommandResult<AccountDetails>::Success(current);
    }
    const std::string email = _loginCredentials.Identifier.value_or("");
    if (*_verificationMethod == Services::VerificationMethod::Link) {
        const TrackEmailLinkReason reason =
            verifying ? TrackEmailLinkReason::ManualVerification : TrackEmailLinkReason::OptionalVerification;
        Tracking().EmailLink(reason, TrackPromptAction::View);
        // The wait lasts as long as the app's callback. Nothing is asked of the service
        // afterwards, so the success returned does not say that the link was opened.
        co_await Context().CallbackMapper()->OnVerificationLinkSent(email);
        Tracking().EmailLink(reason, TrackPromptAction::Success);
        co_return CommandResult<AccountDetails>::Success(Context().Account().value_or(current));
    }
    const auto code = co_await Context().Launcher().PromptAuthCodeLoop(email, _authContext);
    // A prompt that ends without a secret is handled like a canceled one, since the sign-in below
    // needs the code.
    if (!code.IsSuccessful() || !code.SuccessValue().Secret) {
        if (verifying)
            co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo(IdentityError::Canceled, ErrorCategory()));
        // The verification was optional: the account stands as it is.
        co_return CommandResult<AccountDetails>::Success(Context().Account().value_or(current));
    }
    // The code goes to the service as the security credentials of a token refresh, which also
    // brings a new account record into the session.
    co_return co_await Context().Launcher().LoginAccount(
        Context().Account(), Services::SecurityLoginCredentials{Services::SecurityLoginType::CorvaneEmailAuth, email,
                                                                code.SuccessValue().Secret});
}

// Repeats the `UpdateEmail` request that `UpdateEmailCommand` made before it opened this prompt;
// the address is the new one, not the one on the account.
Task<V2::CodeStatus> PromptConfirmAuthCodeLoopCommand::RequestAuthCode()
{
    Tracking().EmailEditVerifyAction(TrackPromptAction::Resend, _emailAddress);
    const auto current = Context().Account();
    const auto sent = co_await IdentityService().UpdateEmail(UnverifiedEmail(_emailAddress),
                                                             current ? current->Install : std::nullopt);
    if (!sent.IsSuccessful())
        co_return V2::CodeStatus::Error(IdentityErrorInfo::FromService(
            sent.ErrorValue(), ErrorCategory(),
            Runtime::Format("UpdateEmail failed with: {0}", EnumName(sent.ErrorValue().Category))));
    co_return V2::CodeStatus::Success();
}

// Confirms the change with the typed code and saves the session itself, because the new record
// arrives here. `UpdateEmailCommand` afterwards reads the account back from the context.
Task<V2::CredentialsResult> PromptConfirmAuthCodeLoopCommand::Submit(LoginCredentials credentials)
{
    Tracking().EmailEditVerifyAction(TrackPromptAction::Submit, std::nullopt);
    // The account is read anew for each try. Without one there is nothing to update, so a
    // successful answer goes down the error path as well.
    const auto current = Context().Account();
    const auto confirmed = co_await IdentityService().ConfirmUpdateEmail(
        credentials, current ? current->Install : std::nullopt, Settings().CustomAttributes());
    if (confirmed.IsSuccessful() && confirmed.SuccessValue() && current) {
        Context().SaveAndSetSession(AccountDetails::FromUpdated(*confirmed.SuccessValue(), *current));
        Tracking().EmailEditVerifyAction(TrackPromptAction::Success, std::nullopt);
        co_return V2::CredentialsResult::Success(credentials);
    }
    const IdentityServiceError error = confirmed.IsSuccessful()
                                           ? IdentityServiceError{0, C::RequestParseException, "No account", ""}
                                           : confirmed.ErrorValue();
    Tracking().EmailEditVerifyAction(TrackPromptAction::Fail, EnumName(error.Category));
    co_return V2::CredentialsResult::Error(IdentityErrorInfo::FromService(error, ErrorCategory()));
}

// Uses the same app prompt as `PromptAuthCodeLoopCommand`, under the context `ChangeEmail`. The
// callbacks lead to this class, so a submitted code confirms the change instead of being tested by
// `Info`.
CommandTask<LoginCredentials> PromptConfirmAuthCodeLoopCommand::OnExecute()
{
    auto delegates = DelegatesOf(std::static_pointer_cast<PromptConfirmAuthCodeLoopCommand>(shared_from_this()),
                                 IdentityErrorInfo(IdentityError::Canceled, ErrorCategory()));
    co_return co_await Context().CallbackMapper()->OnPromptAuthCode(
        Context().Tracking(), _emailAddress, Services::AuthContext::ChangeEmail, std::move(delegates.Submit),
        std::move(delegates.RequestAuthCode), std::move(delegates.SubmitLegacy),
        std::move(delegates.RequestAuthCodeLegacy));
}

// Changes the account's e-mail in two steps: the first request names the new address, and the
// prompt confirms it with a code. The session is written inside the prompt's `Submit`, so a run
// that is canceled before then leaves the account as it was.
CommandTask<AccountDetails> UpdateEmailCommand::OnExecute()
{
    const std::optional<AccountDetails> current = Context().Account();
    Core::MultiPreconditions checks;
    checks.NotNullStruct(_loginCredentials, "LoginCredentials are null.");
    checks.NotNullStruct(current, "Not logged in.");
    checks.True(current && current->HasUserAccountAuthContext(),
                "Updating email address is not allowed when there is no VYUA auth context in the VYIS token. Game "
                "client can check it with AccountDetails.HasUserAccountAuthContext().");
    if (!checks.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const auto sent = co_await IdentityService().UpdateEmail(_loginCredentials, current->Install);
    if (!sent.IsSuccessful()) {
        const IdentityServiceError error = sent.ErrorValue();
        // `AccessDenied` is reported as a failed precondition, because here it stands for an
        // attempt to change an address that is not verified.
        if (error.Category == C::AccessDenied)
            co_return CommandResult<AccountDetails>::Error(
                IdentityErrorInfo(IdentityError::Preconditions, ErrorCategory(),
                                  "UpdateEmail failed: Attempt to update an unverified email.", _loginCredentials));
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
            error, ErrorCategory(), "UpdateEmail failed: " + error.Message, _loginCredentials));
    }
    const auto confirmed =
        co_await Context().Launcher().PromptConfirmAuthCodeLoop(_loginCredentials->Identifier.value_or(""));
    if (!confirmed.IsSuccessful() || !confirmed.SuccessValue().Secret)
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo(
            IdentityError::Canceled, ErrorCategory(), "User canceled getting an auth code", _loginCredentials));
    co_return CommandResult<AccountDetails>::Success(Context().Account().value_or(*current));
}

// Starts the verification of the address already on the account. The service chooses between link
// and code, and `VerifyEmailLinkOrCodeCommand` carries it out; an address that is verified already
// is refused before a request is made.
CommandTask<AccountDetails> VerifyAccountCommand::OnExecute()
{
    const std::optional<AccountDetails> account = Context().Account();
    Core::MultiPreconditions checks;
    checks.NotNullStruct(account, "Account");
    checks.True(account && account->User, "UserAccount");
    checks.True(account && account->User && account->User->Email, "User Email");
    if (!checks.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    // Refers into the local copy `account`, which lives as long as the coroutine, so it stays
    // valid across the waits even if the session changes.
    const Services::EmailState& email = *account->User->Email;
    if (email.Verified)
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::AlreadyVerified, ErrorCategory()));
    const auto track = [this](TrackPromptAction action, ContextOrError context = std::nullopt) {
        Tracking().FlowStep(TrackVyisAccount::UserAccount, TrackFlowState::Verify, action, std::move(context));
    };
    track(TrackPromptAction::Submit);
    const LoginCredentials credentials{AuthenticationMethod::CorvaneEmailAuthCode, email.Id, std::nullopt,
                                       std::nullopt};
    const auto requested = co_await IdentityService().VerifyAccount(credentials, Settings().Locale(), account->Sso);
    if (!requested.IsSuccessful()) {
        const IdentityServiceError error = requested.ErrorValue();
        const std::string detail = error.Category == C::InvalidEmailAddress ? std::string("invalid email address.")
                                   : error.Category == C::UndeliverableEmailAddress
                                       ? std::string("undeliverable email address.")
                                       : error.Message;
        const std::string message = "Verify account failed at requesting AuthCode - " + detail;
        track(TrackPromptAction::Fail, message);
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(error, ErrorCategory(), message));
    }
    const auto method = requested.SuccessValue().value_or(Services::VerificationMethod::Code);
    track(TrackPromptAction::Success, EnumName(method));
    co_return co_await Context().Launcher().VerifyEmailLinkOrCode(method, credentials, Services::AuthContext::Verify);
}

// Repacks the error of a nested command under this command's category. It takes a `CommandStatus`,
// because only the error is read and the type of the missing value does not matter.
CommandResult<AccountDetails> AttributeEmailCommand::Recategorised(const CommandStatus& failed) const
{
    return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo::CopyOf(AuthenticationFlowUtils::ErrorOf(failed), ErrorCategory()));
}

// Closes an attribution: it fetches the consent settings, has the app show the end of the flow,
// and sends the opt-in choice without waiting for the outcome. `createOrAttach` is true when the
// address was attached in this run, and it selects the input type sent with the choice.
Task<> AttributeEmailCommand::EmailAttributionComplete(std::string email, bool createOrAttach)
{
    const Services::ShowOptInConsentResult consent = co_await Context().GetConsentSettings(email);
    Tracking().EmailAttributionConfirmationAction(TrackPromptAction::View,
                                                  consent.ShowConsent ? "optin_requested" : "na");
    OptInChoice choice =
        co_await Context().CallbackMapper()->OnPromptEmailAttributionComplete(email, ConsentSettings(consent));
    if (!consent.ShowConsent)
        choice = OptInChoice::NoChoice;
    Tracking().EmailAttributionConfirmationAction(TrackPromptAction::Success,
                                                  AuthenticationFlowTrackingUtils::OptInDecisionContext(choice));
    Context()
        .SetEmailOptIn(choice, createOrAttach ? Services::OptOutStatusInputType::CreateAccount
                                              : Services::OptOutStatusInputType::EmailAttribution)
        .Forget();
}

// The attribution state decides the path. Without a user or an attached e-mail the address is
// attached first. Without a game account, or with an address already attributed and verified, the
// run is an error. In the remaining states the player confirms or changes the address on the
// account, and `OnAttributionSubmit` does the work.
CommandTask<AccountDetails> AttributeEmailCommand::OnExecute()
{
    using S = Services::EmailAttributionState;
    switch (Context().GetEmailAttributionState()) {
    case S::UserAccountNotCreated:
    case S::EmailNotAttached: {
        const auto attached = co_await Context().Launcher().Attach(AuthenticationMethod::CorvaneEmailUnverified,
                                                                   Services::AuthContext::AttributeEmail);
        if (!attached.IsSuccessful())
            co_return attached;
        const auto& user = attached.SuccessValue().User;
        co_await EmailAttributionComplete(user && user->Email ? user->Email->Id.value_or("") : std::string(), true);
        co_return attached;
    }
    case S::GameAccountNotCreated:
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::NoAccountForEmailAttribution, ErrorCategory()));
    case S::AttributedAndVerified:
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::EmailAlreadyAttributed, ErrorCategory()));
    default: break;
    }
    // Weak, because the app may keep the prompt longer than the command runs; a submit after that
    // is answered with `Canceled`.
    const std::weak_ptr<AttributeEmailCommand> self =
        std::static_pointer_cast<AttributeEmailCommand>(shared_from_this());
    // The states without a user or an attached e-mail have returned above, which is what the
    // unchecked access to the account and its user relies on.
    const auto& email = Context().Account()->User->Email;
    co_return co_await Context().CallbackMapper()->OnPromptEmailAttribution(
        Context().Tracking(), email ? email->Id : std::nullopt, [self](LoginCredentials credentials) {
            if (const auto live = self.lock())
                return live->OnAttributionSubmit(std::move(credentials));
            return CommandTask<AccountDetails>::FromResult(CommandResult<AccountDetails>::Error(
                IdentityErrorInfo(IdentityError::Canceled, IdentityErrorCategory::EmailAttribution)));
        });
}

// Handles one submitted address. If it matches the account's, it is verified when needed and then
// attributed; if not, the account's address is changed to it. Both ways meet the same test at the
// end: the session's user must carry an e-mail marked as attributed.
CommandTask<AccountDetails> AttributeEmailCommand::OnAttributionSubmit(LoginCredentials loginCredentials)
{
    const std::optional<AccountDetails> current = Context().Account();
    // What is dereferenced below is tested here in one expression, from left to right, so that a
    // missing part ends the test before anything behind it is read.
    const bool ready = current && current->Game && current->Game->PlayerId && current->User && current->User->Email &&
                       current->User->Email->Id && !current->User->Email->Id->empty();
    if (!ready)
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::Preconditions, ErrorCategory()));
    if (!loginCredentials.Identifier || loginCredentials.Identifier->empty())
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::EmailAddressInvalid, ErrorCategory()));
    const std::string submitted = *loginCredentials.Identifier;
    const Services::EmailState& state = *current->User->Email;
    // The comparison ignores case: "Player" and "player" count as the same text, so such a
    // difference is a confirmation and not a change.
    if (Runtime::EqualsIgnoreCase(submitted, *state.Id)) {
        Tracking().EmailAttributionAction(TrackPromptAction::Confirm, std::nullopt);
        if (!state.Verified) {
            // The login that `VerifyEmail` returns goes into a token refresh before the
            // attribution is requested; if either fails, the run stops and nothing is attributed.
            const auto verified =
                co_await Context().Launcher().VerifyEmail(submitted, Services::AuthContext::AttributeEmail);
            if (!verified.IsSuccessful())
                co_return Recategorised(verified);
            const LoginCredentials& proof = verified.SuccessValue().Login;
            const auto signedIn = co_await Context().Launcher().LoginAccount(
                current, Services::SecurityLoginCredentials{Services::SecurityLoginType::CorvaneEmailToken,
                                                            proof.Identifier, proof.Secret});
            if (!signedIn.IsSuccessful())
                co_return Recategorised(signedIn);
        }
        const auto attributed =
            co_await IdentityService().AttributeEmail(current->Game->PlayerId->Value(), submitted, "en_US");
        if (!attributed.IsSuccessful())
            co_return CommandResult<AccountDetails>::Error(
                IdentityErrorInfo::FromService(attributed.ErrorValue(), ErrorCategory()));
        // Read again because the refresh above may have replaced the session; `current` is only
        // the fallback.
        AccountDetails account = Context().Account().value_or(*current);
        const auto& answer = attributed.SuccessValue();
        // A game record that the answer leaves out is filled in from the account, so that the
        // update is given the existing one.
        account.UpdateAccountInfo(Services::AccountInfo{answer && answer->Game ? answer->Game : account.Game,
                                                        answer ? answer->User : std::nullopt});
        Context().SaveAndSetSession(account);
    } else {
        Tracking().EmailAttributionAction(TrackPromptAction::Update, std::nullopt);
        // A different address goes through the full e-mail change with its own code prompt, which
        // saves the session when the code is confirmed.
        const auto updated = co_await Context().Launcher().UpdateEmail(loginCredentials);
        if (!updated.IsSuccessful())
            co_return Recategorised(updated);
    }
    const auto& user = Context().Account() ? Context().Account()->User : std::nullopt;
    // That the requests succeeded is not enough: the session's record must say that the address is
    // attributed, otherwise the run ends with `EmailAttributionFailed`.
    if (user && user->Email && user->Email->Attributed) {
        co_await EmailAttributionComplete(submitted, false);
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    co_return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo(IdentityError::EmailAttributionFailed, ErrorCategory()));
}

// Looks for a login that needs no input, the stored shared token first and then the channels one
// by one. The first hit is offered to the player; with no hit, or when the player declines, a new
// account is created without a login.
CommandTask<AccountDetails> FrictionlessAuthenticationCommand::OnExecute()
{
    std::optional<LoginCredentials> found;
    const auto stored = Context().SsoTokenStore()->Get();
    if (stored && !Settings().DisableSso()) {
        Tracking().FlowStep(AuthenticationMethod::CorvaneSso, TrackFlowState::ConnectFrictionless,
                            TrackPromptAction::Submit);
        Tracking().FlowStep(AuthenticationMethod::CorvaneSso, TrackFlowState::ConnectFrictionless,
                            TrackPromptAction::Success);
        // The shared token is only a candidate until the service confirms a user for it. A failed
        // request, an empty answer, a no or an exception leaves `found` empty, and the search goes
        // on with the channels.
        const LoginCredentials sso{AuthenticationMethod::CorvaneSso,
                                   stored->User && stored->User->Id ? std::optional(stored->User->Id->ToString())
                                                                    : std::nullopt,
                                   stored->Sso ? stored->Sso->Token : std::nullopt, std::nullopt};
        try {
            const auto exists = co_await IdentityService().UserAccountExists(sso);
            if (exists.IsSuccessful() && exists.SuccessValue().value_or(false))
                found = sso;
        } catch (const std::exception&) {
            // An unanswered check only means that the token cannot be used.
        }
    }
    for (const auto& channel : Context().Channels()) {
        // Tested at the top, so that a usable shared token keeps the channels from being contacted
        // and the first channel that succeeds ends the search.
        if (found)
            break;
        if (!channel->SupportsFrictionless())
            continue;
        try {
            const auto login = co_await channel->LoginFrictionless();
            if (login.IsSuccessful())
                found = login.SuccessValue();
        } catch (const std::exception&) {
            // A channel that fails silently leaves the next one to try.
        }
    }
    if (!found)
        co_return co_await Context().Launcher().CreateNewAccount(std::nullopt, std::nullopt);
    const AuthenticationMethod type = found->Type;
    Tracking().FlowStep(type, TrackFlowState::FrictionlessChoice, TrackPromptAction::View);
    const FrictionlessRecoveryChoice choice =
        co_await Context().CallbackMapper()->OnFrictionlessRecovery(FrictionlessRecovery{type});
    switch (choice) {
    case FrictionlessRecoveryChoice::RecoverOrCreateAttached:
        Tracking().FlowStep(type, TrackFlowState::FrictionlessChoice, TrackPromptAction::Success);
        // The login is in hand but may have no account yet; true lets the command create one for
        // it.
        co_return co_await Context().Launcher().CreateOrRecoverAccount(*found, true);
    case FrictionlessRecoveryChoice::Cancel:
        Tracking().FlowStep(type, TrackFlowState::FrictionlessChoice, TrackPromptAction::Cancel);
        co_return co_await Context().Launcher().CreateNewAccount(std::nullopt, std::nullopt);
    }
    // A value that neither case names ends as an error; no account is created or recovered on a
    // guess.
    Tracking().FlowStep(type, TrackFlowState::FrictionlessChoice, TrackPromptAction::Fail,
                        "Unknown: " + EnumName(choice));
    co_return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo(IdentityError::Unknown, IdentityErrorCategory::AccountRecovery,
                          "Unknown FrictionlessRecoveryChoice enum: " + EnumName(choice) + ".", found));
}

} // namespace Corvane::Authentication::Command
