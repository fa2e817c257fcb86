/*
 * Routes each question for the app to either the legacy callbacks or those of the second version,
 * choosing anew on every call from the settings. The prompts build a flow for that version, take
 * its completion task, hand the flow to the app and then wait for the task. The simpler questions
 * return the app's own task, or a ready answer where the legacy contract has no such question. The
 * two token notifications also keep a flag behind a mutex, which is held only while the flag is
 * read or changed.
 */
#include "Packages/CorvaneAuthentication/AuthenticationFlowCallbackMapper.h"

#include "Packages/CorvaneAuthentication/CorvaneAccountAuthCodeFlow.h"
#include "Packages/CorvaneAuthentication/CorvaneAccountLoginFlow.h"
#include "Packages/CorvaneAuthentication/EmailVerificationAuthCodeFlow.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountAuthCodeFlow.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountLoginFlow.h"
#include "Packages/CorvaneAuthentication/V2/EmailVerificationAuthCodeFlow.h"
#include "Runtime/Exception.h"

namespace Corvane::Authentication::V2::Impl {

// The settings may be null here; that shows only at the first question that needs callbacks.
AuthenticationFlowCallbackMapper::AuthenticationFlowCallbackMapper(
    std::shared_ptr<const AuthenticationFlowSettings> settings) : _settings(std::move(settings))
{}

// Null settings count as not legacy, so such a call goes on to Callbacks(), which throws.
bool AuthenticationFlowCallbackMapper::IsUsingLegacyCallbacks() const
{
    return _settings && _settings->AuthFlowCallbacksLegacy();
}

// Never returns null: missing settings and missing callbacks both end in the exception, so callers
// use the result unchecked.
std::shared_ptr<V2::AuthenticationFlowCallbacksBase> AuthenticationFlowCallbackMapper::Callbacks() const
{
    auto callbacks = _settings ? _settings->AuthenticationFlowCallbacks() : nullptr;
    if (!callbacks)
        throw InvalidOperationException("The settings hold no callbacks of the second version");
    return callbacks;
}

// The parameters are taken by value because the coroutine outlives the call: they must still be
// there when it resumes.
Task<V2::AccountResult>
AuthenticationFlowCallbackMapper::OnPromptUserAccountLogin(AuthenticationMethod method,
                                                           std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                           Services::AuthContext context, V2::AccountSubmit submit)
{
    if (IsUsingLegacyCallbacks()) {
        // The context is not passed on here, because the legacy flow takes a plain flag in its
        // place.
        const auto flow =
            New<Authentication::Impl::CorvaneAccountLoginFlow>(method, std::move(tracking), false, std::move(submit));
        // The task is taken before the app sees the flow, since the app may finish or cancel the
        // flow inside the callback itself, as the no-op callbacks do.
        const auto completion = flow->CompletionTask();
        _settings->AuthFlowCallbacksLegacy()->OnPromptUserAccountLogin(flow);
        co_return co_await completion;
    }
    // The local pointer keeps the flow alive in the coroutine until the completion arrives, even
    // if the app drops its own.
    const auto flow = New<V2::Impl::CorvaneAccountLoginFlow>(method, std::move(tracking), context, std::move(submit));
    const auto completion = flow->CompletionTask();
    Callbacks()->OnPromptUserAccountLogin(flow);
    co_return co_await completion;
}

// The caller supplies both pairs of delegates. Just one pair is moved into a flow, and the other
// goes unused.
Task<V2::CredentialsResult>
AuthenticationFlowCallbackMapper::OnPromptAuthCode(std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                   std::string emailAddress, Services::AuthContext context,
                                                   V2::CredentialsSubmit submit, V2::CodeRequest requestAuthCode,
                                                   SecretSubmit legacySubmit, SecretCodeRequest legacyRequestAuthCode)
{
    if (IsUsingLegacyCallbacks()) {
        const auto flow = New<Authentication::Impl::CorvaneAccountAuthCodeFlow>(
            AuthenticationMethod::CorvaneEmailUnverified, std::move(tracking), std::move(emailAddress), context,
            std::move(legacySubmit), std::move(legacyRequestAuthCode));
        const auto completion = flow->CompletionTask();
        _settings->AuthFlowCallbacksLegacy()->OnPromptAuthCode(flow);
        // The completion yields bare credentials, so every outcome that does not throw is wrapped
        // as a success. A caller must look into the credentials to notice a cancel.
        co_return V2::CredentialsResult::Success(co_await completion);
    }
    const auto flow = New<V2::Impl::CorvaneAccountAuthCodeFlow>(AuthenticationMethod::CorvaneEmailUnverified,
                                                                std::move(tracking), std::move(emailAddress), context,
                                                                std::move(submit), std::move(requestAuthCode));
    const auto completion = flow->CompletionTask();
    Callbacks()->OnPromptAuthCode(flow);
    // Wrapped as on the legacy path, so callers see the same result shape from both versions.
    co_return V2::CredentialsResult::Success(co_await completion);
}

// Differs from the account code prompt in its flow type and in its completion, which is already a
// result and is returned unwrapped. An error of the flow can therefore reach the caller as an
// error.
Task<V2::CredentialsResult> AuthenticationFlowCallbackMapper::OnPromptEmailVerificationAuthCode(
    std::shared_ptr<AuthenticationFlowTrackingBase> tracking, std::string emailAddress, Services::AuthContext context,
    V2::CredentialsSubmit submit, V2::CodeRequest requestAuthCode, SecretSubmit legacySubmit,
    SecretCodeRequest legacyRequestAuthCode)
{
    if (IsUsingLegacyCallbacks()) {
        const auto flow = New<Authentication::Impl::EmailVerificationAuthCodeFlow>(
            std::move(tracking), std::move(emailAddress), context, std::move(legacySubmit),
            std::move(legacyRequestAuthCode));
        const auto completion = flow->CompletionTask();
        // Both kinds of code arrive at the same app callback; the flow object alone tells them
        // apart. The second-version path does the same.
        _settings->AuthFlowCallbacksLegacy()->OnPromptAuthCode(flow);
        co_return co_await completion;
    }
    const auto flow = New<V2::Impl::EmailVerificationAuthCodeFlow>(
        std::move(tracking), std::move(emailAddress), context, std::move(submit), std::move(requestAuthCode));
    const auto completion = flow->CompletionTask();
    Callbacks()->OnPromptAuthCode(flow);
    co_return co_await completion;
}

// Has no legacy branch: the settings must hold second-version callbacks, or Callbacks() throws
// even when legacy ones are present.
Task<V2::AccountResult>
AuthenticationFlowCallbackMapper::OnPromptEmailAttribution(std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                           std::optional<std::string> currentEmail,
                                                           V2::AccountSubmit submit)
{
    // The login flow is reused to ask for the address; the fixed method and the AttributeEmail
    // context mark the purpose.
    const auto flow =
        New<V2::Impl::CorvaneAccountLoginFlow>(AuthenticationMethod::CorvaneEmailUnverified, std::move(tracking),
                                               Services::AuthContext::AttributeEmail, std::move(submit));
    const auto completion = flow->CompletionTask();
    // This callback returns a task of its own, which is awaited first. The result is held back
    // until that task ends, even if the flow completed earlier. An absent current address reaches
    // the app as an empty string.
    co_await Callbacks()->OnPromptEmailAttribution(flow, currentEmail.value_or(""));
    co_return co_await completion;
}

// Not a coroutine: the app's task is returned as it is, and the exception of Callbacks() leaves
// this call directly instead of through a task.
Task<> AuthenticationFlowCallbackMapper::OnVerificationLinkSent(std::string emailAddress)
{
    if (IsUsingLegacyCallbacks())
        return _settings->AuthFlowCallbacksLegacy()->OnVerificationLinkSent(std::move(emailAddress));
    return Callbacks()->OnVerificationLinkSent(std::move(emailAddress));
}

// The legacy callback receives only the opt-in display flag; the second version gets the whole
// consent settings.
Task<ConfirmCreateResult> AuthenticationFlowCallbackMapper::OnConfirmCreateAccount(std::string emailAddress,
                                                                                   ConsentSettings consentSettings)
{
    if (IsUsingLegacyCallbacks())
        return _settings->AuthFlowCallbacksLegacy()->OnConfirmCreateAccount(std::move(emailAddress),
                                                                            consentSettings.DisplayOptIn);
    return Callbacks()->OnConfirmCreateAccount(std::move(emailAddress), consentSettings);
}

Task<SecurityMethodChoice>
AuthenticationFlowCallbackMapper::OnHandleSecurityChallenge(std::string emailAddress,
                                                            Services::SecurityChallengeInfo info)
{
    if (IsUsingLegacyCallbacks())
        return _settings->AuthFlowCallbacksLegacy()->OnHandleSecurityChallenge(std::move(emailAddress),
                                                                               std::move(info));
    return Callbacks()->OnHandleSecurityChallenge(std::move(emailAddress), std::move(info));
}

// Returns nothing to wait for: the app's answer travels through the flow, which the caller has to
// watch itself.
void AuthenticationFlowCallbackMapper::OnPromptCaptcha(std::shared_ptr<CaptchaChallengeFlowBase> flow)
{
    if (IsUsingLegacyCallbacks())
        _settings->AuthFlowCallbacksLegacy()->OnPromptCaptcha(std::move(flow));
    else
        Callbacks()->OnPromptCaptcha(std::move(flow));
}

// The legacy answer comes from a separate handler in the settings, not from the legacy callbacks
// object.
Task<FrictionlessRecoveryChoice> AuthenticationFlowCallbackMapper::OnFrictionlessRecovery(FrictionlessRecovery recovery)
{
    if (IsUsingLegacyCallbacks())
        return _settings->HandleFrictionlessRecovery()(recovery);
    return Callbacks()->OnFrictionlessRecovery(recovery);
}

// Like the attribution prompt it belongs to, this needs second-version callbacks and has no legacy
// answer.
Task<OptInChoice> AuthenticationFlowCallbackMapper::OnPromptEmailAttributionComplete(std::string emailAddress,
                                                                                     ConsentSettings consentSettings)
{
    return Callbacks()->OnPromptEmailAttributionComplete(std::move(emailAddress), consentSettings);
}

// Legacy apps are not asked. They get a finished task with the passthrough choice, so the three
// arguments go unused on that path.
Task<RecoveryChoice>
AuthenticationFlowCallbackMapper::OnPromptAccountRecovery(std::optional<AccountDetails> currentAccount,
                                                          AttachConflict attachConflict, AuthenticationMethod method)
{
    if (IsUsingLegacyCallbacks())
        return Task<RecoveryChoice>::FromResult(RecoveryChoice::AttachConflictPassthrough);
    return Callbacks()->OnPromptAccountRecovery(std::move(currentAccount), std::move(attachConflict), method);
}

// Legacy apps hear nothing of the change. The caller decides beforehand whether the account really
// changed, as nothing is compared here.
void AuthenticationFlowCallbackMapper::OnGameAccountChanged(const std::optional<AccountDetails>& newAccount,
                                                            const std::optional<AccountDetails>& oldAccount)
{
    if (!IsUsingLegacyCallbacks())
        Callbacks()->OnGameAccountChanged(newAccount, oldAccount);
}

Task<> AuthenticationFlowCallbackMapper::OnVyisTokenExpired(std::optional<AccountDetails> account)
{
    if (IsUsingLegacyCallbacks())
        co_return;
    {
        // The lock covers just the test and set of the flag and is released before the await. A
        // std::mutex must be unlocked by the thread that locked it, and a coroutine may resume on
        // another. A second notification arriving meanwhile finds the flag set and completes at
        // once, without waiting for the first.
        std::lock_guard lock(_expiredTokenLock);
        if (_handlingTokenExpired)
            co_return;
        _handlingTokenExpired = true;
    }
    // A failed answer of the app must not silence later notifications: the flag is cleared in every case.
    std::exception_ptr failure;
    try {
        co_await Callbacks()->OnVyisTokenExpired(std::move(account));
    } catch (...) {
        failure = std::current_exception();
    }
    {
        std::lock_guard lock(_expiredTokenLock);
        _handlingTokenExpired = false;
    }
    // Rethrown only after the flag is cleared, so the caller still learns of the failure.
    if (failure)
        std::rethrow_exception(failure);
}

// Works like the expired notification but with its own lock and flag, so an expired token still
// with the app does not suppress an invalid one. The legacy test sits inside the guarded part
// here, where the flag is set and cleared around no call at all.
Task<> AuthenticationFlowCallbackMapper::OnVyisTokenInvalid(std::optional<AccountDetails> account)
{
    {
        std::lock_guard lock(_invalidTokenLock);
        if (_handlingTokenInvalid)
            co_return;
        _handlingTokenInvalid = true;
    }
    std::exception_ptr failure;
    try {
        if (!IsUsingLegacyCallbacks())
            co_await Callbacks()->OnVyisTokenInvalid(std::move(account));
    } catch (...) {
        failure = std::current_exception();
    }
    {
        std::lock_guard lock(_invalidTokenLock);
        _handlingTokenInvalid = false;
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Corvane::Authentication::V2::Impl
