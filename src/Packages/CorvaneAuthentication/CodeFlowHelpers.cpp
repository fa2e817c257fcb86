#include "Packages/CorvaneAuthentication/CodeFlowHelpers.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Authentication::Detail {

bool CodeFlowArgumentsHold(const std::shared_ptr<AuthenticationFlowTrackingBase>& tracking,
                           const std::string& identifier, bool hasSubmit, std::string_view submitName,
                           std::optional<bool> hasRequest)
{
    Core::MultiPreconditions checks;
    checks.NotNull(tracking, "tracking");
    checks.NotNullOrEmpty(identifier, "identifier");
    checks.True(hasSubmit, submitName);
    if (hasRequest)
        checks.True(*hasRequest, "requestAuthCode");
    return checks.IsSuccessful();
}

Task<Core::Result<AuthSecretError>> Resend(AuthenticationFlowTrackingBase* tracking, TrackAuthCodeReason reason,
                                           const SecretCodeRequest& requestAuthCode)
{
    if (tracking)
        tracking->AuthCode(reason, TrackPromptAction::Resend, std::nullopt);
    if (!requestAuthCode)
        return Task<Core::Result<AuthSecretError>>::FromResult(
            Core::Result<AuthSecretError>::Error(AuthSecretError::Preconditions));
    return requestAuthCode();
}

Task<V2::CodeStatus> Resend(AuthenticationFlowTrackingBase* tracking, TrackAuthCodeReason reason,
                            const V2::CodeRequest& requestAuthCode)
{
    if (tracking)
        tracking->AuthCode(reason, TrackPromptAction::Resend, std::nullopt);
    if (!requestAuthCode)
        return Task<V2::CodeStatus>::FromResult(V2::CodeStatus::Error(
            IdentityErrorInfo(IdentityError::Preconditions, IdentityErrorCategory::AuthenticationSecret)));
    return requestAuthCode();
}

} // namespace Corvane::Authentication::Detail
