/*
 * Wires a sign-in flow to a scripted Facebook channel and to callbacks that keep its prompts. A
 * derived test starts an operation on the flow, waits until a prompt lands in the callbacks object
 * and then answers it by hand. The captcha token is the switch for security challenges: unset,
 * both the choice of method and the captcha prompt end in a cancellation. The flow is built after
 * the restart, so it gets the collaborators as the restart leaves them.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlow.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowCallbacksBase.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowSettings.h"
#include "Packages/CorvaneAuthentication/SandboxIdentityFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Testing {

/// The first version's callbacks: the prompts are kept for the test to drive, and a security challenge is answered
/// by a captcha when the test says so.
class LegacyCallbacks final : public Authentication::AuthenticationFlowCallbacksBase
{
public:
    void OnPromptUserAccountLogin(std::shared_ptr<Authentication::CorvaneAccountLoginFlowBase> flow) override
    {
        LoginFlow = std::move(flow);
    }
    void OnPromptAuthCode(std::shared_ptr<Authentication::CorvaneAccountAuthCodeFlowBase> flow) override
    {
        CodeFlow = std::move(flow);
    }
    void OnPromptEmailChange(std::shared_ptr<Authentication::CorvaneAccountLoginFlowBase> flow) override
    {
        // The pointer is copied into the list before it is moved into LoginFlow. In the opposite
        // order the list would receive a null pointer.
        EmailChanges.push_back(flow);
        LoginFlow = std::move(flow);
    }
    Task<Authentication::SecurityMethodChoice> OnHandleSecurityChallenge(std::string,
                                                                         Services::SecurityChallengeInfo) override
    {
        if (!CaptchaToken)
            return Task<Authentication::SecurityMethodChoice>::Canceled();
        return Task<Authentication::SecurityMethodChoice>::FromResult(Authentication::SecurityMethodChoice::Captcha);
    }
    void OnPromptCaptcha(std::shared_ptr<Authentication::CaptchaChallengeFlowBase> flow) override
    {
        if (CaptchaToken)
            flow->CompleteChallenge(CaptchaToken);
        else
            flow->Cancel();
    }

    std::optional<std::string> CaptchaToken;
    std::shared_ptr<Authentication::CorvaneAccountLoginFlowBase> LoginFlow;
    std::shared_ptr<Authentication::CorvaneAccountAuthCodeFlowBase> CodeFlow;
    std::vector<std::shared_ptr<Authentication::CorvaneAccountLoginFlowBase>> EmailChanges;
};

class FirstVersionFlowTest : public SandboxIdentityFixture
{
protected:
    FirstVersionFlowTest()
    {
        _channels = {_facebook};
        Restart();
        _flow = New<Authentication::AuthenticationFlow>(
            Authentication::AuthenticationFlowSettings::Builder(_legacy).Build(), _accounts, _ssoTokens, _tracking,
            _identity, _messaging, _client, std::make_shared<Authentication::LoginChannels>(_channels));
    }
    ~FirstVersionFlowTest() override { _flow->Dispose(); }

    template <class Result> auto Value(const Result& result)
    {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a failure the caller goes on with an empty value, so it must
        // check optionals before it dereferences them.
        EXPECT_TRUE(result.PeekSuccessful());
        return result.PeekSuccessful() ? result.SuccessValue() : decltype(result.SuccessValue()){};
    }

    std::shared_ptr<ScriptedLoginChannel> _facebook =
        New<ScriptedLoginChannel>(Authentication::AuthenticationMethod::Facebook, "fb-ada", "fb-secret");
    std::shared_ptr<LegacyCallbacks> _legacy = New<LegacyCallbacks>();
    std::shared_ptr<Authentication::AuthenticationFlow> _flow;
};

} // namespace Corvane::Testing
