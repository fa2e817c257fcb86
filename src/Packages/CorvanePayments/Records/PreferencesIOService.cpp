#include "Packages/CorvanePayments/Records/PreferencesIOService.h"

#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvanePayments/Records/IOServiceBase.h"

namespace Corvane::Payments::IAP {

std::string PreferencesIOService::GenerateStorageId(const std::string& id, const std::string& extension) const
{
    return _prefix.empty() ? id : _prefix + "-" + id + "-" + extension;
}

bool PreferencesIOService::SaveString(const std::string& id, const std::string& text, const std::string& extension)
{
    if (id.empty() || text.empty())
        return false;
    try {
        _preferences->SetString(GenerateStorageId(id, extension), text);
        _preferences->Save();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool PreferencesIOService::Exists(const std::string& id, const std::string& extension)
{
    return _preferences->HasKey(GenerateStorageId(id, extension));
}

void PreferencesIOService::Delete(const std::string& id, const std::string& extension)
{
    const std::string key = GenerateStorageId(id, extension);
    if (!_preferences->HasKey(key))
        return;
    _preferences->DeleteKey(key);
    _preferences->Save();
}

LoadStringResult PreferencesIOService::LoadString(const std::string& id, const std::string& extension)
{
    std::string text = _preferences->GetString(GenerateStorageId(id, extension), "");
    if (text.empty())
        return LoadStringResult::Error({}, "Failed to load value of key " + id);
    return LoadStringResult::Success({std::move(text)});
}

} // namespace Corvane::Payments::IAP
