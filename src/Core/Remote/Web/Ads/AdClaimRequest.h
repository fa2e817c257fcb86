#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <string>

namespace Quadrel::Core {

/// Claims the reward of a watched rewarded ad.
class AdClaimRequest final : public FormRequest
{
public:
    explicit AdClaimRequest(std::string adType) : FormRequest("ad/claim") { AddParameter("type", std::move(adType)); }
};

} // namespace Quadrel::Core
