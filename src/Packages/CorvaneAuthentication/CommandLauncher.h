#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"

#include <memory>

namespace Corvane::Authentication {

class AuthenticationFlowContext;

/// Runs every identity operation as a command against its flow context. Each launch makes a new command that lives
/// until its task completes.
class CommandLauncher
{
public:
    explicit CommandLauncher(AuthenticationFlowContext& context) : _context(context) {}

    CommandTask<AccountDetails> CreateNewAccount(std::optional<LoginCredentials> loginCredentials,
                                                 std::optional<Services::SecurityLoginCredentials> securityLogin);
    CommandTask<AccountDetails> LoginAccount(std::optional<AccountDetails> accountToLogin,
                                             std::optional<Services::SecurityLoginCredentials> securityLogin);
    CommandTask<AccountDetails> RecoverWithCredentials(std::optional<InstallCredentials> installCredentials);
    CommandTask<AccountDetails> InvalidateTokens(bool saveNewToken);
    CommandTask<AccountDetails> Impersonate(std::optional<AccountImpersonated> account);
    Task<CommandStatus> Logout(bool silent, bool allDevices);

private:
    std::shared_ptr<AuthenticationFlowContext> Context() const;

    AuthenticationFlowContext& _context;
};

} // namespace Corvane::Authentication
