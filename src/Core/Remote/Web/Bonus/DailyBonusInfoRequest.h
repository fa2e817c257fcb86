#pragma once

#include "Core/Remote/Web/GetRequest.h"

namespace Quadrel::Core {

class DailyBonusInfoRequest final : public GetRequest
{
public:
    DailyBonusInfoRequest() : GetRequest("bonus/daily") { AddParameter("claim_daily_bonus", 0); }
};

} // namespace Quadrel::Core
