#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowSettings.h"
#include "Packages/CorvaneAuthentication/SandboxIdentityFixture.h"
#include "Packages/CorvaneAuthentication/V2/AuthenticationFlow.h"

#include <memory>

namespace Corvane::Testing {

/// The second version's sign-in flow over the fixture's stores and services, as the container builds it.
class SignInFlowTest : public SandboxIdentityFixture
{
protected:
    SignInFlowTest()
    {
        _channels = {_facebook};
        MakeFlow();
    }
    ~SignInFlowTest() override { _flow->Dispose(); }

    void MakeFlow()
    {
        if (_flow)
            _flow->Dispose();
        Restart();
        _flow = New<Authentication::V2::Impl::AuthenticationFlow>(
            Authentication::AuthenticationFlowSettings::Builder(_callbacks).Build(), _accounts, _ssoTokens, _tracking,
            _identity, _messaging, _client, std::make_shared<Authentication::LoginChannels>(_channels));
    }

    Authentication::AccountDetails Signed(const Authentication::CommandResult<Authentication::AccountDetails>& result)
    {
        EXPECT_TRUE(result.PeekSuccessful()) << result.ToString();
        return result.PeekSuccessful() ? result.SuccessValue() : Authentication::AccountDetails{};
    }

    std::shared_ptr<ScriptedLoginChannel> _facebook =
        New<ScriptedLoginChannel>(Authentication::AuthenticationMethod::Facebook, "fb-ada", "fb-secret");
    std::shared_ptr<Authentication::V2::Impl::AuthenticationFlow> _flow;
};

} // namespace Corvane::Testing
