#pragma once

#include "Packages/CorvanePayments/Transactions/TransactionData.h"
#include "Packages/CorvanePayments/Transactions/TransactionFactoryBase.h"
#include "Runtime/DateTime.h"

namespace Corvane::Payments::IAP {

/// Adds the simulated purchase, with the moment its delay ends, to the common transactions.
class SimulationTransactionFactory final : public TransactionFactoryBase
{
public:
    using TransactionFactoryBase::TransactionFactoryBase;

    virtual TransactionPtr CreateSimulatorComplete(std::string productId, std::string transactionId,
                                                   std::string receiptData, std::string date,
                                                   Runtime::DateTime delayedUntil);
};

} // namespace Corvane::Payments::IAP
