/*
 * Builds the finished transaction for an Amazon purchase, which AmazonStore then saves and uses to
 * complete the waiting task.
 */
#include "Packages/CorvanePayments/Stores/AmazonTransactionFactory.h"

#include "Packages/CorvaneCore/Tasks/VTaskExtensions.h"
#include "Packages/CorvaneCore/Util/Option.h"
#include "Packages/CorvanePayments/Model/PurchaseEnums.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"

namespace Corvane::Payments::IAP {

TransactionPtr AmazonTransactionFactory::CreateAmazonComplete(std::string productId, std::string transactionId,
                                                              std::string receiptData, std::string date,
                                                              std::string userId, bool sandbox)
{
    auto purchase = std::make_shared<PurchaseData>(std::move(transactionId), std::move(receiptData), std::move(date));
    // Set while the purchase is still held here, since the next statement moves the pointer into
    // the transaction. The user id and sandbox flag therefore travel with the purchase and not
    // with the transaction.
    purchase->Amazon = AmazonData{std::move(userId), sandbox};
    return std::make_shared<TransactionData>(std::move(productId), TransactionState::Completed, nullptr,
                                             std::move(purchase));
}

} // namespace Corvane::Payments::IAP
