/*
 * Takes the init configuration from request to typed settings. AdEngineRequestParameters::Current
 * gathers the contexts and token for the request, and GetConfigRequest sends it and hands over a
 * parsed GetConfigResponse. AdEntityMapper then reads that one response twice, once for the
 * general initialization settings and once for consent management. Both mappings fall back to a
 * default configuration when the answer held no JSON object, so callers get a usable value either
 * way.
 */
#include "Packages/CorvaneAds/Requests/InitConfig.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/Text.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Requests/DeviceInfo.h"
#include "Packages/CorvaneAds/Util/CollectionUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads {
namespace {

constexpr std::string_view MappingPrefix = "cmp_mapping_";

// Collects the text members whose key starts with the prefix and keys them by the rest:
// "cmp_mapping_abc" with "X" gives "abc" with "X". Members of another type are skipped. None
// stands for no mapping at all, which the consent mapping treats as an incomplete configuration.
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

AdEngineRequestParameters AdEngineRequestParameters::Current()
{
    AdEngineRequestParameters parameters;
    if (const auto manager = ZuvaManager::Instance(); manager && manager->Context()) {
        parameters.DravexContextParameters = manager->Context()->GetDravexContext();
        parameters.UserContextParameters = manager->Context()->GetUserContext();
        // The token comes from the user context, so without one it stays none, and
        // GetConfigRequest then sends an empty token.
        if (parameters.UserContextParameters)
            parameters.AuthToken = parameters.UserContextParameters->GetUserAuthInfo().SnAuthToken;
    }
    return parameters;
}

GetConfigRequest::GetConfigRequest(AdEngineEndpoint endpoint, const std::string& playerId, std::string authToken) :
    BaseAdEngineRequest(std::move(endpoint), GET_CONFIG_PATH, "POST", std::move(authToken))
{
    std::shared_ptr<UserContext> user;
    std::shared_ptr<DravexContext> experiment;
    if (const auto manager = ZuvaManager::Instance(); manager && manager->Context()) {
        user = manager->Context()->GetUserContext();
        experiment = manager->Context()->GetDravexContext();
    }
    // The first argument asks for the default entries, device information included, whether or not
    // a user or an experiment was found.
    AddContexts(true, user.get(), experiment.get());
    if (Runtime::IsBlank(playerId))
        return;
    AddToContext(PLAYER_ID_KEY, playerId);
    AddCrashData();
}

// Reads the manager's state at construction; a user or token that changes afterwards does not
// alter this request.
GetConfigRequest::GetConfigRequest(AdEngineEndpoint endpoint) :
    GetConfigRequest(std::move(endpoint), AdEngineRequestParameters::Current())
{}

GetConfigRequest::GetConfigRequest(AdEngineEndpoint endpoint, const AdEngineRequestParameters& parameters) :
    BaseAdEngineRequest(std::move(endpoint), GET_CONFIG_PATH, "POST", parameters.AuthToken.value_or(""))
{
    // The parameters may also bring a retry rule, which has to be in place before Execute sends
    // the request.
    ApplyParameters(parameters);
    AddCrashData();
}

// Both values are read when the request is built, so retries repeat the same ones.
void GetConfigRequest::AddCrashData()
{
    AddToContext(std::string("custom.") + DID_CRASH_LAST_SESSION_TEXT, NativeInterface::DidLastSessionCrash());
    AddToContext(std::string("custom.") + TIME_SINCE_LAST_CRASH_TEXT, NativeInterface::TimeSinceLastCrashMs());
}

void GetConfigRequest::Execute(IGetConfigRequest::Success getConfigSuccess, IGetConfigRequest::Failure getConfigFailure,
                               int retryLimit)
{
    SendRequest([success = std::move(getConfigSuccess)](
                    const std::optional<std::string>& text) { success(GetConfigResponse::Parse(text)); },
                std::move(getConfigFailure), retryLimit);
}

GetConfigResponse GetConfigResponse::Parse(const std::optional<std::string>& text)
{
    GetConfigResponse response;
    response.InitConfig = text;
    // No text differs from text that is no object: here InitConfig is none as well.
    if (!text)
        return response;
    Core::Variant value = Core::Json::Deserialize(*text);
    if (Core::VariantMap* object = value.AsDictionary())
        response.InitConfigDictionary = std::move(*object);
    return response;
}

// An empty name becomes "Native", so Name-dependent output such as ToString has something to show.
InitializationConfiguration::InitializationConfiguration(std::string name, Implementation type,
                                                         Core::VariantMap configurations) :
    _name(name.empty() ? "Native" : std::move(name)), _type(type), _configurations(std::move(configurations))
{}

// There is no conversion: a member that holds the text "true" or the number 1 gives the default,
// just like a missing key.
bool InitializationConfiguration::GetConfig(std::string_view key, bool defaultValue) const
{
    const Core::Variant* value = _configurations.Find(key);
    return value && value->AsBool() ? *value->AsBool() : defaultValue;
}

// A number or a boolean is not turned into text; it gives the default.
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

// Only a missing key gives the default here. A member that is present but null is returned as
// null, unlike in the typed overloads.
Core::Variant InitializationConfiguration::GetConfig(std::string_view key, const Core::Variant& defaultValue) const
{
    const Core::Variant* value = _configurations.Find(key);
    return value ? *value : defaultValue;
}

// Contains the whole configuration as JSON, so the text can be long.
std::string InitializationConfiguration::ToString() const
{
    return "name = " + _name + " type = " + std::string(ImplementationName(_type)) +
           " Configurations = " + Core::Json::Serialize(Core::Variant(_configurations));
}

InitializationConfiguration InitializationConfiguration::GetEmptyNativeConfiguration()
{
    return InitializationConfiguration("Native", Implementation::Native, {});
}

void AdEntityMapper::UnableToMap(std::string_view typeName)
{
    AdLogger::Error("Unable to map getConfigResponse to destination type " + std::string(typeName));
}

// The implementation is Native whatever the answer says, and the entire object is kept as the
// configuration, its "name" included.
InitializationConfiguration AdEntityMapper::ToInitializationConfiguration(const GetConfigResponse& response)
{
    if (!response.InitConfigDictionary)
        return InitializationConfiguration({}, Implementation::Native, {});
    std::string name;
    // A name that is not text is turned into text. A missing or null one stays empty, which the
    // constructor replaces with "Native".
    if (const Core::Variant* member = response.InitConfigDictionary->Find("name"); member && !member->IsNull())
        name = member->AsString() ? *member->AsString() : member->ToString();
    return InitializationConfiguration(std::move(name), Implementation::Native, *response.InitConfigDictionary);
}

// Works by all or nothing: if a required part is missing, the default configuration is returned
// rather than a partly filled one. The settings lie in the "cmp_ad_consent" object, but the
// mappings are read from the top level of the answer.
ConsentManagementConfiguration AdEntityMapper::ToConsentManagementConfiguration(const GetConfigResponse& response)
{
    using Configuration = ConsentManagementConfiguration;
    if (!response.InitConfigDictionary)
        return Configuration::GetDefaultConfig();
    const Core::Variant* member = response.InitConfigDictionary->Find("cmp_ad_consent");
    const Core::VariantMap* parameters = member ? member->AsDictionary() : nullptr;
    if (parameters == nullptr)
        return Configuration::GetDefaultConfig();
    const std::string defaultSettingsId = ConsentManager::Instance()->DefaultSettingsId();
    const Core::Variant* settingsId = parameters->Find("cmp_config_id");
    const Core::Variant* vendor = parameters->Find("cmp_vendor");
    const Core::Variant* enabled = parameters->Find("cmp_enable");
    const Core::Variant* reprompt = parameters->Find("cmp_reprompt");
    std::optional<DpsMappings> mappings = TryGetDpsMappings(*response.InitConfigDictionary);
    // The settings id may be missing as long as the consent manager has a default one. Vendor,
    // enable and reprompt are tested only for presence, so a wrong type passes here and is dealt
    // with below.
    if ((!settingsId && Runtime::IsBlank(defaultSettingsId)) || !vendor || !enabled || !reprompt || !mappings)
        return Configuration::GetDefaultConfig();

    Configuration configuration;
    const std::string* vendorText = vendor->AsString();
    // Case and surrounding spaces do not matter. Another name, or a value that is not text,
    // selects the second implementation.
    configuration.Vendor = vendorText && Runtime::ToLower(Runtime::Trim(*vendorText)) == "usercentrics"
                               ? Configuration::Implementation::Usercentrics
                               : Configuration::Implementation::Corvane;
    const std::string* settingsText = settingsId ? settingsId->AsString() : nullptr;
    // An id that is blank or not text counts as missing and gives way to the default.
    configuration.SettingsId = settingsText && !Runtime::IsBlank(*settingsText) ? *settingsText : defaultSettingsId;
    if (const Core::Variant* controller = parameters->Find("cmp_controller_id"); controller && controller->AsString())
        configuration.ControllerId = *controller->AsString();
    // The time is a whole number of milliseconds since the Unix epoch, so 1000 is one second after
    // it. Like the controller id, it is optional, and a value of another type leaves the field as
    // it was constructed.
    if (const Core::Variant* updated = parameters->Find("cmp_last_updated_ts"); updated && updated->AsInteger())
        configuration.LastUpdated = Runtime::DateTime::FromUnixMilliseconds(*updated->AsInteger());
    // Only a JSON true switches these on; a text such as "true" counts as false.
    configuration.Enabled = enabled->AsBool() && *enabled->AsBool();
    configuration.ShouldReprompt = reprompt->AsBool() && *reprompt->AsBool();
    // Not none at this point, since the check above has already returned without mappings.
    configuration.DpsMappings = std::move(mappings);
    return configuration;
}

} // namespace Corvane::Ads
