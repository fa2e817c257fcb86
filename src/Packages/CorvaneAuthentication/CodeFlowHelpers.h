#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/CorvaneAccountAuthCodeFlowBase.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountAuthCodeFlowBase.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What the code prompts of both versions share: the check of their arguments and the resend of a code.

namespace Corvane::Authentication::Detail {

/// The arguments that every code prompt checks as one set; a code request is checked only where one is passed.
bool CodeFlowArgumentsHold(const std::shared_ptr<AuthenticationFlowTrackingBase>& tracking,
                           const std::string& identifier, bool hasSubmit, std::string_view submitName,
                           std::optional<bool> hasRequest = std::nullopt);

/// A new code for either first-version code flow, tracked first.
Task<Core::Result<AuthSecretError>> Resend(AuthenticationFlowTrackingBase* tracking, TrackAuthCodeReason reason,
                                           const SecretCodeRequest& requestAuthCode);

/// A new code for either second-version code flow, tracked first.
Task<V2::CodeStatus> Resend(AuthenticationFlowTrackingBase* tracking, TrackAuthCodeReason reason,
                            const V2::CodeRequest& requestAuthCode);

} // namespace Corvane::Authentication::Detail
