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

enum class FetchCatalogProductsError {
    RequestFailed = -2100,
    EmptyResponse = -2110,
    InvalidResponse = -2120,
    InvalidDigest = -2130,
    NoProducts = -2140,
};

QUADREL_ENUM(FetchCatalogProductsError, RequestFailed, EmptyResponse, InvalidResponse, InvalidDigest, NoProducts)

struct CatalogProducts
{
    std::vector<CatalogProduct> Products;
    Runtime::DateTime CatalogTimestamp;

    std::string ToString() const { return std::to_string(Products.size()) + " products"; }
};

using FetchCatalogProductsResult = Core::Result<CatalogProducts, FetchCatalogProductsError>;

/// A source of the catalogue: the maker's signed catalogue file, or the game's own product data.
class CatalogServiceBase : public virtual Runtime::Object
{
public:
    virtual Runtime::Task<FetchCatalogProductsResult> FetchProducts() = 0;
    /// Parses a catalogue text; `result` is the web result it came with, none for a built-in catalogue.
    virtual FetchCatalogProductsResult ParseProducts(std::optional<std::string> text,
                                                     const std::optional<Core::WebResult>& result) = 0;
};

} // namespace Corvane::Payments::IAP
