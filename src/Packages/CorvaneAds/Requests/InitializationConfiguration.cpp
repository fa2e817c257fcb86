/*
 * Holds a configuration's name, type and map, and reads single values from the map without
 * converting them. The typed readers look the key up and fall back to the caller's default when
 * the entry is missing or of another type, so a caller can't tell the two apart. The type of the
 * default picks the overload, so a text default has to be a std::string: a bare literal would
 * convert to bool first.
 */
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementConfiguration.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Util/CollectionUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Json/Variant.h"

namespace Corvane::Ads {

// An empty name becomes "Native" whatever the type is, so the name alone doesn't tell the
// implementation.
InitializationConfiguration::InitializationConfiguration(std::string name, Implementation type,
                                                         Core::VariantMap configurations) :
    _name(name.empty() ? "Native" : std::move(name)), _type(type), _configurations(std::move(configurations))
{}

bool InitializationConfiguration::GetConfig(std::string_view key, bool defaultValue) const
{
    const Core::Variant* value = _configurations.Find(key);
    // The text "true" under the key isn't a bool, so the default is returned.
    return value && value->AsBool() ? *value->AsBool() : defaultValue;
}

std::string InitializationConfiguration::GetConfig(std::string_view key, const std::string& defaultValue) const
{
    const Core::Variant* value = _configurations.Find(key);
    return value && value->AsString() ? *value->AsString() : defaultValue;
}

std::int32_t InitializationConfiguration::GetConfig(std::string_view key, std::int32_t defaultValue) const
{
    // As every reader of the configuration, without conversion: a decoded whole number is 64 bits wide.
    return CollectionUtil::GetOrDefault<int>(_configurations, key, defaultValue);
}

Core::Variant InitializationConfiguration::GetConfig(std::string_view key, const Core::Variant& defaultValue) const
{
    const Core::Variant* value = _configurations.Find(key);
    // Only a missing key gives the default; an entry of an unexpected type is returned as it is.
    return value ? *value : defaultValue;
}

std::string InitializationConfiguration::ToString() const
{
    return "name = " + _name + " type = " + std::string(ImplementationName(_type)) +
           " Configurations = " + Core::Json::Serialize(Core::Variant(_configurations));
}

InitializationConfiguration InitializationConfiguration::GetEmptyNativeConfiguration()
{
    return InitializationConfiguration("Native", Implementation::Native, {});
}

} // namespace Corvane::Ads
