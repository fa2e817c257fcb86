#pragma once

#include "Packages/CorvanePayments/Transactions/TransactionData.h"
#include "Packages/CorvanePayments/Transactions/TransactionFactoryBase.h"

namespace Corvane::Payments::IAP {

/// Adds the Amazon purchase, with its user and sandbox flag, to the common transactions.
class AmazonTransactionFactory final : public TransactionFactoryBase
{
public:
    using TransactionFactoryBase::TransactionFactoryBase;

    virtual TransactionPtr CreateAmazonComplete(std::string productId, std::string transactionId,
                                                std::string receiptData, std::string date, std::string userId,
                                                bool sandbox);
};

} // namespace Corvane::Payments::IAP
