/*
 * Builds the initialisation and consent settings from the dictionary of a config response, falling
 * back to defaults instead of failing. The initialisation side accepts almost anything, while the
 * consent side first checks that its required keys are present and only then reads their values.
 * Consent data comes from two levels: most keys sit in a nested object, the mappings in the outer
 * dictionary.
 */
#include "Packages/CorvaneAds/Requests/AdEntityMapper.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/Text.h"
#include "Packages/CorvaneAds/Requests/DeviceInfo.h"
#include "Packages/CorvaneAds/Requests/IGetConfigRequest.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneCore/Util/Option.h"
#include "Runtime/DateTime.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads {

namespace {

// Cut off the key when a mapping is stored: "cmp_mapping_abc" is kept as "abc".
constexpr std::string_view MappingPrefix = "cmp_mapping_";

// Gives no value rather than an empty map when nothing matches, which the consent mapping treats
// as a missing required part. Entries whose value is not a string are skipped.
std::optional<DpsMappings> TryGetDpsMappings(const Core::VariantMap& object)
{
    DpsMappings mappings;
    for (const auto& [key, value] : object) {
        if (key.starts_with(MappingPrefix) && value.AsString())
            mappings.insert_or_assign(key.substr(MappingPrefix.size()), *value.AsString());
    }
    return mappings.empty() ? std::nullopt : std::optional(std::move(mappings));
}

} // namespace

// Only logs; the template that calls it returns the empty result. The name comes from typeid, so
// its spelling depends on the compiler.
void AdEntityMapper::UnableToMap(std::string_view typeName)
{
    AdLogger::Error("Unable to map getConfigResponse to destination type " + std::string(typeName));
}

InitializationConfiguration AdEntityMapper::ToInitializationConfiguration(const GetConfigResponse& response)
{
    if (!response.InitConfigDictionary)
        return InitializationConfiguration({}, Implementation::Native, {});
    std::string name;
    // A missing or null name stays empty; one that is not a string, such as the number 12, is
    // taken in its ToString form.
    if (const Core::Variant* member = response.InitConfigDictionary->Find("name"); member && !member->IsNull())
        name = member->AsString() ? *member->AsString() : member->ToString();
    return InitializationConfiguration(std::move(name), Implementation::Native, *response.InitConfigDictionary);
}

// Presence and value are treated differently: an absent required key gives the default
// configuration, but a present key of the wrong type is accepted and read as a fallback value.
ConsentManagementConfiguration AdEntityMapper::ToConsentManagementConfiguration(const GetConfigResponse& response)
{
    using Configuration = ConsentManagementConfiguration;
    if (!response.InitConfigDictionary)
        return Configuration::GetDefaultConfig();
    const Core::Variant* member = response.InitConfigDictionary->Find("cmp_ad_consent");
    // Null both when the key is absent and when its value is not a dictionary, so one test below
    // covers the two cases.
    const Core::VariantMap* parameters = member ? member->AsDictionary() : nullptr;
    if (parameters == nullptr)
        return Configuration::GetDefaultConfig();
    const std::string defaultSettingsId = ConsentManager::Instance()->DefaultSettingsId();
    const Core::Variant* settingsId = parameters->Find("cmp_config_id");
    const Core::Variant* vendor = parameters->Find("cmp_vendor");
    const Core::Variant* enabled = parameters->Find("cmp_enable");
    const Core::Variant* reprompt = parameters->Find("cmp_reprompt");
    // Read from the outer dictionary, not from the nested consent parameters.
    std::optional<DpsMappings> mappings = TryGetDpsMappings(*response.InitConfigDictionary);
    // The settings identifier may be absent as long as the consent manager has a default that is
    // not blank. The other three keys and at least one mapping have no substitute.
    if ((!settingsId && Runtime::IsBlank(defaultSettingsId)) || !vendor || !enabled || !reprompt || !mappings)
        return Configuration::GetDefaultConfig();

    Configuration configuration;
    // Case and surrounding spaces are ignored, so " UserCentrics " still matches. Any other value,
    // including one that is not a string, selects the Corvane implementation.
    const std::string* vendorText = vendor->AsString();
    configuration.Vendor = vendorText && Runtime::ToLower(Runtime::Trim(*vendorText)) == "usercentrics"
                               ? Configuration::Implementation::Usercentrics
                               : Configuration::Implementation::Corvane;
    const std::string* settingsText = settingsId ? settingsId->AsString() : nullptr;
    // A present identifier that is blank or not a string also falls back to the manager's default.
    configuration.SettingsId = settingsText && !Runtime::IsBlank(*settingsText) ? *settingsText : defaultSettingsId;
    // The controller identifier and the update time are optional: when absent or of another type,
    // the member keeps its initial value.
    if (const Core::Variant* controller = parameters->Find("cmp_controller_id"); controller && controller->AsString())
        configuration.ControllerId = *controller->AsString();
    if (const Core::Variant* updated = parameters->Find("cmp_last_updated_ts"); updated && updated->AsInteger())
        configuration.LastUpdated = Runtime::DateTime::FromUnixMilliseconds(*updated->AsInteger());
    // Only a real boolean true enables this; the string "true" passes the presence check above,
    // yet gives false here unless AsBool converts it.
    configuration.Enabled = enabled->AsBool() && *enabled->AsBool();
    configuration.ShouldReprompt = reprompt->AsBool() && *reprompt->AsBool();
    configuration.DpsMappings = std::move(mappings);
    return configuration;
}

} // namespace Corvane::Ads
