#pragma once

#include "Core/Remote/Web/FormRequest.h"
#include "Core/Remote/Web/Wheel/WheelResponses.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// Buys a spin with tickets or an in-app purchase, or with a watched ad, whose token is a credential.
class FortuneWheelPurchaseRequest final : public FormRequest
{
public:
    FortuneWheelPurchaseRequest(WheelType wheelType, std::int32_t segment, PriceType priceType);
    FortuneWheelPurchaseRequest(WheelType wheelType, std::int32_t segment, std::string adToken,
                                std::int64_t adTimestamp);

    bool ShouldLogRequest() const override { return !_paidWithAd; }

private:
    bool _paidWithAd = false;
};

} // namespace Quadrel::Core
