#pragma once

#include "Core/Remote/Web/GetRequest.h"

namespace Quadrel::Core {

/// The player's wheel state. Its reply holds the token of the ad-paid spin, so it stays out of the log.
class FortuneWheelUserDataRequest final : public GetRequest
{
public:
    FortuneWheelUserDataRequest() : GetRequest("wheel/user") {}
    bool ShouldLogResponse() const override { return false; }
};

} // namespace Quadrel::Core
