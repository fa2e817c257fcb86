#pragma once

#include "Core/Remote/Web/FormRequest.h"

namespace Quadrel::Core {

/// Claims the daily bonus, after a watched ad for its larger amount.
class DailyBonusClaimRequest final : public FormRequest
{
public:
    explicit DailyBonusClaimRequest(bool isAdWatched) : FormRequest("bonus/daily")
    {
        AddParameter("claim_daily_bonus", isAdWatched ? 3 : 1);
    }
};

} // namespace Quadrel::Core
