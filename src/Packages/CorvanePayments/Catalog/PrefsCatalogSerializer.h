/*
 * Declares the catalogue store that puts the JSON text of its base class into a preferences object
 * shared with other holders.
 */
#pragma once

#include "Packages/CorvanePayments/Catalog/JsonCatalogSerializerCommon.h"

#include <optional>

namespace Corvane::Core {

class PreferencesBase;

} // namespace Corvane::Core

namespace Corvane::Payments::IAP {

/// The cached catalogue under one preferences key.
class PrefsCatalogSerializer final : public JsonCatalogSerializerCommon
{
public:
    // The methods use prefs without a null test, so it must point to an object.
    PrefsCatalogSerializer(std::shared_ptr<Core::PreferencesBase> prefs, std::string key) :
        _prefs(std::move(prefs)), _key(std::move(key))
    {}

protected:
    bool IsCatalogPresent() override;
    std::optional<std::string> ReadCatalog() override;
    void WriteCatalog(const std::string& contents) override;

private:
    // Shared ownership keeps the preferences alive as long as this serializer; the forward
    // declaration above is enough for holding the pointer.
    std::shared_ptr<Core::PreferencesBase> _prefs;
    std::string _key;
};

} // namespace Corvane::Payments::IAP
