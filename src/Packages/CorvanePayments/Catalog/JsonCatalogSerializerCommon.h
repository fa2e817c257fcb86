#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvanePayments/Catalog/CachedCatalog.h"
#include "Packages/CorvanePayments/Catalog/CatalogSerializerBase.h"
#include "Runtime/Task.h"

#include <optional>

namespace Corvane::Payments::IAP {

/// The JSON document {"timestamp", "catalog"} over a text store of the subclass.
class JsonCatalogSerializerCommon : public CatalogSerializerBase
{
public:
    CatalogLoadResult Load() override;
    Core::Result<> Save(const CachedCatalog& catalog) override;

protected:
    virtual bool IsCatalogPresent() = 0;
    virtual std::optional<std::string> ReadCatalog() = 0;
    /// Throws when the text cannot be stored.
    virtual void WriteCatalog(const std::string& contents) = 0;
};

} // namespace Corvane::Payments::IAP
