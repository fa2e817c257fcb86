#include "Packages/CorvanePayments/Catalog/CachedCatalog.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Storage/Preferences.h"
#include "Runtime/Exception.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Variant;
using Core::VariantList;
using Core::VariantMap;

bool CachedCatalog::IsEmpty() const
{
    return std::ranges::none_of(Items, [](const auto& item) { return item.has_value(); });
}

std::string CachedCatalog::ToString() const
{
    std::string items;
    for (const auto& item : Items)
        items += (items.empty() ? "" : ", ") + (item ? item->ToString() : std::string("null"));
    return "[Items=" + items + ", CatalogTimestamp=" + CatalogTimestamp.ToString("o") + "]";
}

CatalogLoadResult JsonCatalogSerializerCommon::Load()
{
    try {
        if (!IsCatalogPresent())
            return CatalogLoadResult::Error(CatalogSerializerError::NoCacheFound, "No cache found for the catalog.");
        const Variant document = Core::Json::Deserialize(ReadCatalog().value_or(""));
        const VariantMap* root = document.AsDictionary();
        if (!root)
            throw Runtime::FormatException("The cached catalogue is no JSON object");
        const Variant* timestamp = root->Find("timestamp");
        const VariantList* items = CollectionsUtil::GetList(*root, "catalog");
        if (!timestamp || !timestamp->AsInteger() || !items)
            throw Runtime::FormatException("The cached catalogue lacks its timestamp or its items");
        CachedCatalog catalog;
        catalog.CatalogTimestamp = Runtime::DateTime::FromUnixSeconds(*timestamp->AsInteger());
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
        for (const auto& item : catalog.Items)
            items.emplace_back(item ? Variant(item->ToDictionary()) : Variant());
        const VariantMap document{{"timestamp", catalog.CatalogTimestamp.ToUnixSeconds()},
                                  {"catalog", std::move(items)}};
        WriteCatalog(Core::Json::Serialize(document));
        return Core::Result<>::Success();
    } catch (...) {
        return Core::Result<>::Error(Core::ErrorCode(), "Exception while trying to save the catalog.", nullptr,
                                     std::current_exception());
    }
}

bool FileCatalogSerializer::IsCatalogPresent()
{
    std::error_code error;
    return std::filesystem::is_regular_file(_filePath, error);
}

std::optional<std::string> FileCatalogSerializer::ReadCatalog()
{
    std::ifstream input(_filePath, std::ios::binary);
    if (!input)
        return std::nullopt;
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

void FileCatalogSerializer::WriteCatalog(const std::string& contents)
{
    const std::filesystem::path path(_filePath);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    // Written beside and renamed over, so that a failed write leaves the earlier catalogue readable.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        output << contents;
        output.close();
        if (!output) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw Runtime::IoException("Cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

bool PrefsCatalogSerializer::IsCatalogPresent()
{
    return _prefs->HasKey(_key);
}

std::optional<std::string> PrefsCatalogSerializer::ReadCatalog()
{
    if (!_prefs->HasKey(_key))
        return std::nullopt;
    return _prefs->GetString(_key, "");
}

void PrefsCatalogSerializer::WriteCatalog(const std::string& contents)
{
    _prefs->SetString(_key, contents);
    _prefs->Save();
}

} // namespace Corvane::Payments::IAP
