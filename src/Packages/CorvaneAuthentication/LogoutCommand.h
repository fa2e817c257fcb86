/*
 * Holds the two switches of one logout: silent turns the game account notifications off while it
 * runs, and allDevices adds the invalidation of tokens before the local sign-out. It answers Unit,
 * as a success has no data to return.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"
#include "Packages/CorvaneCore/ErrorHandling/Unit.h"

namespace Corvane::Authentication::Command {

class LogoutCommand final : public IdentityCommandBase<Core::Unit>
{
public:
    LogoutCommand(bool silent, bool allDevices) : _silent(silent), _allDevices(allDevices) {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Logout; }
    CommandTask<Core::Unit> OnExecute() override;

private:
    bool _silent = false;
    bool _allDevices = false;
};

} // namespace Corvane::Authentication::Command
