/*
 * Defines how a CachedCatalog is loaded and saved, with the storage left to the implementing
 * class. Failures come back as results.
 */
#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvanePayments/Catalog/CachedCatalog.h"
#include "Packages/CorvanePayments/Catalog/CatalogProduct.h"
#include "Runtime/Enum.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

namespace Corvane::Payments::IAP {

// A separate code lets a caller tell that nothing was cached from other failures of Load.
enum class CatalogSerializerError { Unknown = -1, NoCacheFound = -2 };

QUADREL_ENUM(CatalogSerializerError, Unknown, NoCacheFound)

using CatalogLoadResult = Core::Result<CachedCatalog, CatalogSerializerError>;

/// Where the purchaser keeps the last catalogue it showed.
class CatalogSerializerBase : public virtual Runtime::Object
{
public:
    virtual CatalogLoadResult Load() = 0;
    virtual Core::Result<> Save(const CachedCatalog& catalog) = 0;
};

} // namespace Corvane::Payments::IAP
