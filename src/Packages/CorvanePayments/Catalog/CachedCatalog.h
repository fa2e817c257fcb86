#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/Net/WebClient.h"
#include "Packages/CorvanePayments/Catalog/CatalogProduct.h"
#include "Packages/CorvanePayments/Model/PurchasableItem.h"
#include "Runtime/DateTime.h"
#include "Runtime/Task.h"

#include <optional>
#include <vector>

namespace Corvane::Core {
class PreferencesBase;
}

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

/// The cached catalogue in a file; its folder is made when missing.
class FileCatalogSerializer final : public JsonCatalogSerializerCommon
{
public:
    explicit FileCatalogSerializer(std::string filePath) : _filePath(std::move(filePath)) {}

protected:
    bool IsCatalogPresent() override;
    std::optional<std::string> ReadCatalog() override;
    void WriteCatalog(const std::string& contents) override;

private:
    std::string _filePath;
};

} // namespace Corvane::Payments::IAP

namespace Corvane::Core {}

namespace Corvane::Payments::IAP {

/// The cached catalogue under one preferences key.
class PrefsCatalogSerializer final : public JsonCatalogSerializerCommon
{
public:
    PrefsCatalogSerializer(std::shared_ptr<Core::PreferencesBase> prefs, std::string key) :
        _prefs(std::move(prefs)), _key(std::move(key))
    {}

protected:
    bool IsCatalogPresent() override;
    std::optional<std::string> ReadCatalog() override;
    void WriteCatalog(const std::string& contents) override;

private:
    std::shared_ptr<Core::PreferencesBase> _prefs;
    std::string _key;
};

} // namespace Corvane::Payments::IAP
