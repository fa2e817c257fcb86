#include "Packages/CorvanePayments/Stores/SimulationTransactionFactory.h"

#include "Packages/CorvanePayments/Model/PurchaseEnums.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"
#include "Runtime/DateTime.h"

namespace Corvane::Payments::IAP {

TransactionPtr SimulationTransactionFactory::CreateSimulatorComplete(std::string productId, std::string transactionId,
                                                                     std::string receiptData, std::string date,
                                                                     Runtime::DateTime delayedUntil)
{
    auto purchase = std::make_shared<PurchaseData>(std::move(transactionId), std::move(receiptData), std::move(date));
    purchase->Simulator = SimulatorData{delayedUntil};
    return std::make_shared<TransactionData>(std::move(productId), TransactionState::Completed, nullptr,
                                             std::move(purchase));
}

} // namespace Corvane::Payments::IAP
