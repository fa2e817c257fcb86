/*
 * Fills the form for "wheel/claim" with the claim's id and the double flag, both fixed at
 * construction.
 */
#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <cstdint>

namespace Quadrel::Core {

class FortuneWheelClaimRequest final : public FormRequest
{
public:
    FortuneWheelClaimRequest(std::int64_t id, bool isDouble) : FormRequest("wheel/claim")
    {
        AddParameter("claim_id", id);
        AddParameter("is_double", isDouble);
    }
};

} // namespace Quadrel::Core
