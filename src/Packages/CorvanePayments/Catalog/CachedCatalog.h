#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/Net/WebResult.h"
#include "Packages/CorvanePayments/Catalog/CatalogProduct.h"
#include "Packages/CorvanePayments/Model/PurchasableItem.h"
#include "Runtime/DateTime.h"
#include "Runtime/Task.h"

#include <optional>
#include <vector>

namespace Corvane::Payments::IAP {

/// A catalogue of purchasable items and the moment it was generated, as the purchaser keeps it between runs.
struct CachedCatalog
{
    /// An absent element stands for an item that could not be built.
    std::vector<std::optional<PurchasableItem>> Items;
    Runtime::DateTime CatalogTimestamp;

    /// No items, or only absent ones.
    bool IsEmpty() const;
    std::string ToString() const;
};

} // namespace Corvane::Payments::IAP
