#include "Packages/CorvaneAuthentication/AttachByCredentialsCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/IdentityCommandHelpers.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Runtime/Strings.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;

using C = IdentityServiceErrorCategory;

namespace {

std::optional<Pid> RemotePlayerOf(const IdentityServiceError& error)
{
    if (error.Detail.empty())
        return std::nullopt;
    const auto details = Services::AttachConflictDetails::Parse(Core::Json::Deserialize(error.Detail));
    return details ? details->RemotePlayerId : std::nullopt;
}

} // namespace

CommandTask<AccountDetails> AttachByCredentialsCommand::OnExecute()
{
    if (!Core::Preconditions::NotNullStruct(_loginCredentials, "loginCredentials"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const LoginCredentials login = *_loginCredentials;
    const auto track = [this, type = login.Type](TrackPromptAction action, ContextOrError context = std::nullopt) {
        Tracking().FlowStep(type, TrackFlowState::AccountAttach, action, std::move(context));
    };
    track(TrackPromptAction::Submit);
    const std::optional<AccountDetails> current = Context().Account();
    const auto attached =
        co_await IdentityService().Attach(current ? current->Install : std::nullopt, login, Settings().Locale(),
                                          std::nullopt, _securityLoginCredentials, Settings().CustomAttributes());
    const auto& channels = Context().LoginChannelsByAuthMethod();
    const auto found = channels.find(login.Type);
    const std::shared_ptr<LoginChannelBase> channel = found == channels.end() ? nullptr : found->second;
    if (attached.IsSuccessful() && attached.SuccessValue() && current) {
        Context().SaveAndSetSession(AccountDetails::FromUpdated(*attached.SuccessValue(), *current));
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
    const auto failure = [&](std::string message, std::optional<Pid> player = std::nullopt) {
        return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo::FromService(error, ErrorCategory(), std::move(message), login, player));
    };
    switch (error.Category) {
    case C::ExtLoginAttachedToDifferentAccount:
        co_return failure(
            Runtime::Format("Attach failed due to conflicting game state with {0}", EnumName(error.Category)),
            RemotePlayerOf(error));
    case C::LoginAttachedToDifferentUserAccount:
        co_return failure("Login is already attached to a different user account.", RemotePlayerOf(error));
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

} // namespace Corvane::Authentication::Command
