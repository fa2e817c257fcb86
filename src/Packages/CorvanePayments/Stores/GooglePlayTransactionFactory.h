#pragma once

#include "Packages/CorvanePayments/Transactions/TransactionFactoryBase.h"

#include <string>

namespace Corvane::Payments::IAP {

/// Adds the Google Play purchase, with its signature and token, to the common transactions.
class GooglePlayTransactionFactory final : public TransactionFactoryBase
{
public:
    using TransactionFactoryBase::TransactionFactoryBase;

    virtual TransactionPtr CreateGooglePlayComplete(std::string productId, std::string transactionId,
                                                    std::string receiptData, std::string date, std::string signature,
                                                    std::string packageName, std::int64_t purchaseTime,
                                                    std::string purchaseToken);
};

} // namespace Corvane::Payments::IAP
