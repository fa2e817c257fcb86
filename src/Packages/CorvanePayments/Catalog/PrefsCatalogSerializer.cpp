/*
 * Keeps the catalogue text as one string in the preferences, where the presence of the key decides
 * whether a catalogue exists.
 */
#include "Packages/CorvanePayments/Catalog/PrefsCatalogSerializer.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

namespace Corvane::Payments::IAP {

bool PrefsCatalogSerializer::IsCatalogPresent()
{
    return _prefs->HasKey(_key);
}

std::optional<std::string> PrefsCatalogSerializer::ReadCatalog()
{
    // Tells a missing key from a stored empty text, which the default of GetString would blur.
    if (!_prefs->HasKey(_key))
        return std::nullopt;
    return _prefs->GetString(_key, "");
}

void PrefsCatalogSerializer::WriteCatalog(const std::string& contents)
{
    _prefs->SetString(_key, contents);
    // Must follow SetString so that the save covers the new text.
    _prefs->Save();
}

} // namespace Corvane::Payments::IAP
