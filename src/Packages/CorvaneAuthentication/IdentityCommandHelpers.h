#pragma once

#include "Packages/CorvaneAuthentication/CorvaneAccountAuthCodeFlowBase.h"
#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"
#include "Packages/CorvaneAuthentication/LoginChannelBase.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountAuthCodeFlowBase.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

// What several identity commands share: reading the service's refusals, the e-mail sign-in's context, and the
// delegates of a code prompt.

namespace Corvane::Authentication::Command {

/// An answer that carried no record: the service said nothing that could be read.
IdentityServiceError EmptyAnswer();

/// The challenge's ways of answering, from the refusal's detail.
std::optional<Services::SecurityChallengeInfo> ChallengeOf(const IdentityServiceError& error);

/// The failure of a channel's sign-in as the package's error.
CommandResult<AccountDetails> ChannelFailure(const LoginChannelBase::LoginResult& result, AuthenticationMethod method,
                                             IdentityErrorCategory category, bool withDetail);

/// The context that the service is sent for an e-mail sign-in, and whether verification is required with it: an
/// attribution goes as a create-or-recover that must be verified.
std::pair<Services::AuthContext, bool> EmailAuthContextOf(Services::AuthContext context);

/// The four operations of a code prompt: the second version's, and the first version's, which answer the same in
/// its error kind.
struct CodePromptDelegates
{
    V2::CredentialsSubmit Submit;
    V2::CodeRequest RequestAuthCode;
    SecretSubmit SubmitLegacy;
    SecretCodeRequest RequestAuthCodeLegacy;
};

Task<Core::Result<LoginCredentials, AuthSecretError>> SubmitLegacy(V2::CredentialsSubmit submit,
                                                                   LoginCredentials credentials);

Task<Core::Result<AuthSecretError>> RequestAuthCodeLegacy(V2::CodeRequest request);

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
    delegates.SubmitLegacy = [submit = delegates.Submit](LoginCredentials credentials) {
        return SubmitLegacy(submit, std::move(credentials));
    };
    delegates.RequestAuthCodeLegacy = [request = delegates.RequestAuthCode] { return RequestAuthCodeLegacy(request); };
    return delegates;
}

LoginCredentials UnverifiedEmail(const std::string& email);

} // namespace Corvane::Authentication::Command
