/*
 * Claims a reward with no parameters of its own, and a 200 reply without a body counts as success.
 */
#pragma once

#include "Core/Remote/Web/FormRequest.h"

namespace Quadrel::Core {

class JustForYouCampaignClaimRequest final : public FormRequest
{
public:
    JustForYouCampaignClaimRequest() : FormRequest("for_you/reward") {}
    bool ShouldAcceptIfResponseIsEmpty() const override { return true; }
};

} // namespace Quadrel::Core
