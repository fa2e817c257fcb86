/*
 * Provides what a test needs to run a first-version prompt without a whole sign-in flow behind it.
 * A submitted address is stored and left pending until the test completes the current answer
 * source. Tracking goes to a recording service, whose calls can be reduced to their class values
 * to check the order of events.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CorvaneAccountAuthCodeFlowBase.h"
#include "Packages/CorvaneAuthentication/CorvaneAccountLoginFlow.h"
#include "Packages/CorvaneAuthentication/SandboxIdentityFixture.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountLoginFlowBase.h"

#include <string>
#include <vector>

namespace Corvane::Testing {

using SecretResult = Core::Result<Authentication::LoginCredentials, Authentication::AuthSecretError>;

/// A first-version prompt on its own, with a submit that the test answers when it likes.
class FirstVersionPromptTest : public LoopTest
{
protected:
    std::shared_ptr<Authentication::Impl::CorvaneAccountLoginFlow> LoginFlow(bool isUpdateEmailFlow = false)
    {
        return New<Authentication::Impl::CorvaneAccountLoginFlow>(
            Authentication::AuthenticationMethod::CorvaneEmailUnverified, _tracking, isUpdateEmailFlow,
            [this](Authentication::LoginCredentials credentials) {
                _submitted.push_back(credentials);
                // Replaced on every submit, so each one waits on a task of its own. A test with
                // two submits in flight must copy the source before the second, or it can no
                // longer answer the first.
                _accountAnswer = {};
                return _accountAnswer.GetTask();
            });
    }

    Authentication::SecretCodeRequest Resend()
    {
        return [] {
            return Task<Core::Result<Authentication::AuthSecretError>>::FromResult(
                Core::Result<Authentication::AuthSecretError>::Success());
        };
    }

    std::vector<std::string> Classes() const
    {
        std::vector<std::string> classes;
        for (const auto& call : _service->Calls) {
            const auto at = call.find(R"("class":")");
            // The marker is 9 characters long, so the value starts at at + 9. For "class":"view"
            // found at 0, the closing quote is at 13 and the length is 13 - 0 - 9 = 4. A call
            // without a class gives an empty string, which keeps the positions aligned with the
            // calls.
            classes.push_back(at == std::string::npos ? "" : call.substr(at + 9, call.find('"', at + 9) - at - 9));
        }
        return classes;
    }

    static Authentication::AccountDetails Account(std::int64_t player)
    {
        Authentication::AccountDetails account;
        Authentication::GameAccount game;
        game.PlayerId = Authentication::Pid(player);
        account.Game = game;
        return account;
    }

    std::shared_ptr<RecordingTrackService> _service = New<RecordingTrackService>();
    std::shared_ptr<Authentication::Impl::AuthenticationFlowTracking> _tracking =
        New<Authentication::Impl::AuthenticationFlowTracking>(_service);
    TaskCompletionSource<Authentication::V2::AccountResult> _accountAnswer;
    std::vector<Authentication::LoginCredentials> _submitted;
};

} // namespace Corvane::Testing
