/*
 * Tests and prints a cached catalogue, with care for the absent elements that its list may hold.
 */
#include "Packages/CorvanePayments/Catalog/CachedCatalog.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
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
    // none_of is also true for an empty list, so no separate size test is needed.
    return std::ranges::none_of(Items, [](const auto& item) { return item.has_value(); });
}

std::string CachedCatalog::ToString() const
{
    std::string items;
    // An absent item prints as null and so keeps its place in the text.
    for (const auto& item : Items)
        items += (items.empty() ? "" : ", ") + (item ? item->ToString() : std::string("null"));
    return "[Items=" + items + ", CatalogTimestamp=" + CatalogTimestamp.ToString("o") + "]";
}

} // namespace Corvane::Payments::IAP
