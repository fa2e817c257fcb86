/*
 * Holds the account's payment dates and turns them into ages against the current UTC time. Fill
 * stores the values before it raises its event; Clear raises none.
 */
#include "Core/Model/Store/PaymentInfoModel.h"

#include "Runtime/DateTime.h"

namespace Quadrel::Core {

void PaymentInfoModel::Fill(std::string uid, std::int64_t userCreateDate, std::int64_t lastPurchaseDate)
{
    Uid = std::move(uid);
    UserCreateDate = userCreateDate;
    LastPurchaseDate = lastPurchaseDate;
    OnFilled.Raise();
}

void PaymentInfoModel::Clear()
{
    Uid.clear();
    UserCreateDate = 0;
    LastPurchaseDate = 0;
}

std::int64_t PaymentInfoModel::LifeTime() const
{
    return DateTime::UtcNow().ToUnixSeconds() - UserCreateDate;
}

std::int64_t PaymentInfoModel::LastPurchaseTime() const
{
    // At Unix time 1000 a purchase at 400 gives 600; a date below 1 gives 0.
    return LastPurchaseDate < 1 ? 0 : DateTime::UtcNow().ToUnixSeconds() - LastPurchaseDate;
}

} // namespace Quadrel::Core
