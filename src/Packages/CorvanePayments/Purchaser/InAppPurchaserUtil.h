#pragma once

#include "Packages/CorvanePayments/Catalog/CatalogProduct.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"
#include "Packages/CorvanePayments/Records/PassthroughData.h"
#include "Packages/CorvanePayments/Server/PurchaseServiceResults.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Services {

class ServiceClientBase;

} // namespace Corvane::Services

namespace Corvane::Payments::IAP {

/// The purchaser's helpers for code outside it: the buyer's hash, the product link of a pre-purchase answer, the
/// product id of a catalogue product and the request id of an outcome.
struct InAppPurchaserUtil
{
    static std::optional<std::string> ComputeUserHash(const std::shared_ptr<Services::ServiceClientBase>& serviceClient)
    {
        return InAppPurchaser::ComputeUserHash(serviceClient);
    }
    static std::optional<std::string> GetProductUrl(const InAppPurchaseServiceResult& prePurchase)
    {
        return InAppPurchaser::GetProductUrl(prePurchase);
    }
    /// None, with a logged failed check, for a missing product.
    static std::optional<std::string> ProductToId(const CatalogProduct* product);
    static std::string GetRequestId(const TransactionPtr& transaction, const std::optional<PassthroughData>& record)
    {
        return InAppPurchaser::GetRequestId(transaction, record);
    }
};

} // namespace Corvane::Payments::IAP
