#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementConfiguration.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Exception.h"
#include "Runtime/Task.h"

#include <string>

namespace Corvane::Ads {

/// The whole top-level configuration, read with typed defaults.
class InitializationConfiguration
{
public:
    InitializationConfiguration(std::string name, Implementation type, Core::VariantMap configurations);

    const std::string& Name() const { return _name; }
    Implementation Type() const { return _type; }
    const Core::VariantMap& Configurations() const { return _configurations; }

    /// The value under the key when it is of the asked type itself, else the default: nothing is converted.
    bool GetConfig(std::string_view key, bool defaultValue) const;
    std::string GetConfig(std::string_view key, const std::string& defaultValue) const;
    std::int32_t GetConfig(std::string_view key, std::int32_t defaultValue) const;
    /// Any value, of whatever type.
    Core::Variant GetConfig(std::string_view key, const Core::Variant& defaultValue) const;
    /// "name = <name> type = <type> Configurations = <the map as JSON>".
    std::string ToString() const;

    /// A native configuration named "Native" with no entries.
    static InitializationConfiguration GetEmptyNativeConfiguration();

private:
    std::string _name;
    Implementation _type;
    Core::VariantMap _configurations;
};

} // namespace Corvane::Ads
