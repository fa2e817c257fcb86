#pragma once

#include "Core/Utils/IClearable.h"
#include "Runtime/Event.h"

#include <string>

namespace Quadrel::Core {

/// The player's payment dates, refilled after each purchase flow from the payment-info answer.
class PaymentInfoModel : public IClearable
{
public:
    std::string Uid;
    /// Unix seconds.
    std::int64_t UserCreateDate = 0;
    /// Unix seconds; 0 or less without a purchase.
    std::int64_t LastPurchaseDate = 0;

    void Fill(std::string uid, std::int64_t userCreateDate, std::int64_t lastPurchaseDate);
    void Clear() override;
    /// Seconds since the account was made.
    std::int64_t LifeTime() const;
    /// Seconds since the last purchase; 0 without one.
    std::int64_t LastPurchaseTime() const;

    Event<> OnFilled;
};

} // namespace Quadrel::Core
