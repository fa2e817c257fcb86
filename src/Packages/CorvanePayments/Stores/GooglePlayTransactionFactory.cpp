/*
 * Builds the completed transaction for a Google Play purchase. The receipt fields go into a
 * purchase object, the Google-specific fields are attached to it, and the result is wrapped in a
 * transaction whose state is already Completed, so callers should only come here once they have
 * judged the purchase successful.
 */
#include "Packages/CorvanePayments/Stores/GooglePlayTransactionFactory.h"

#include "Packages/CorvaneCore/Util/Option.h"
#include "Packages/CorvanePayments/Model/PurchaseEnums.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"

namespace Corvane::Payments::IAP {

TransactionPtr GooglePlayTransactionFactory::CreateGooglePlayComplete(std::string productId, std::string transactionId,
                                                                      std::string receiptData, std::string date,
                                                                      std::string signature, std::string packageName,
                                                                      std::int64_t purchaseTime,
                                                                      std::string purchaseToken)
{
    // Nothing here checks the values. The strings arrive by value and are moved along, so each
    // parameter is spent after its one use.
    auto purchase =
        std::make_shared<IAP::PurchaseData>(std::move(transactionId), std::move(receiptData), std::move(date));
    purchase->GooglePlay =
        GooglePlayData{std::move(signature), std::move(packageName), purchaseTime, std::move(purchaseToken)};
    return std::make_shared<TransactionData>(std::move(productId), TransactionState::Completed, nullptr,
                                             std::move(purchase));
}

} // namespace Corvane::Payments::IAP
