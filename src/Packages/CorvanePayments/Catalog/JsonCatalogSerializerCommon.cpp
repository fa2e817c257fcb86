/*
 * Translates between a CachedCatalog and its JSON text, leaving storage to three virtual methods.
 * Load checks for presence, reads, parses and rebuilds the items; Save builds the document and
 * passes the finished text to WriteCatalog. Exceptions thrown on either path, including those from
 * the subclass, come back as error results with the exception attached.
 */
#include "Packages/CorvanePayments/Catalog/JsonCatalogSerializerCommon.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvanePayments/Catalog/CachedCatalog.h"
#include "Packages/CorvanePayments/Catalog/CatalogSerializerBase.h"
#include "Runtime/Exception.h"

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;

using Core::Variant;

using Core::VariantList;

using Core::VariantMap;

// NoCacheFound is kept for an absent cache, while unreadable or malformed content gives Unknown,
// so a caller can tell a first run from a damaged cache.
CatalogLoadResult JsonCatalogSerializerCommon::Load()
{
    try {
        if (!IsCatalogPresent())
            return CatalogLoadResult::Error(CatalogSerializerError::NoCacheFound, "No cache found for the catalog.");
        // A store that yields nothing after the presence check is parsed as empty text. The
        // document has to outlive the pointers taken from it below.
        const Variant document = Core::Json::Deserialize(ReadCatalog().value_or(""));
        const VariantMap* root = document.AsDictionary();
        if (!root)
            throw Runtime::FormatException("The cached catalogue is no JSON object");
        const Variant* timestamp = root->Find("timestamp");
        const VariantList* items = CollectionsUtil::GetList(*root, "catalog");
        // Both entries are required, and a timestamp that is not an integer fails the whole load.
        if (!timestamp || !timestamp->AsInteger() || !items)
            throw Runtime::FormatException("The cached catalogue lacks its timestamp or its items");
        CachedCatalog catalog;
        catalog.CatalogTimestamp = Runtime::DateTime::FromUnixSeconds(*timestamp->AsInteger());
        // Bad entries are dropped one by one: an element that is no object, or that FromDictionary
        // turns into nothing, is skipped and the rest still load. Of three elements with one plain
        // number among them, at most two arrive.
        for (const Variant& element : *items)
            if (const VariantMap* fields = element.AsDictionary())
                if (auto item = PurchasableItem::FromDictionary(fields))
                    catalog.Items.emplace_back(std::move(item));
        return CatalogLoadResult::Success(std::move(catalog));
    } catch (...) {
        return CatalogLoadResult::Error(CatalogSerializerError::Unknown, "Exception while loading the catalog.",
                                        nullptr, std::current_exception());
    }
}

Core::Result<> JsonCatalogSerializerCommon::Save(const CachedCatalog& catalog)
{
    try {
        VariantList items;
        // A null item is written as an empty Variant, which avoids calling ToDictionary through a
        // null pointer.
        for (const auto& item : catalog.Items)
            items.emplace_back(item ? Variant(item->ToDictionary()) : Variant());
        const VariantMap document{{"timestamp", catalog.CatalogTimestamp.ToUnixSeconds()},
                                  {"catalog", std::move(items)}};
        // The text is complete before the store is touched, so an error in building it leaves the
        // earlier cache alone.
        WriteCatalog(Core::Json::Serialize(document));
        return Core::Result<>::Success();
    } catch (...) {
        return Core::Result<>::Error(Core::ErrorCode(), "Exception while trying to save the catalog.", nullptr,
                                     std::current_exception());
    }
}

} // namespace Corvane::Payments::IAP
