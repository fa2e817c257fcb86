#pragma once

#include "Packages/CorvaneAds/Consent/ConsentRecords.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/AdEngineRequest.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads {

/// The answer to the init-config request: its text as received and, when that is a JSON object, the object.
struct GetConfigResponse
{
    std::optional<std::string> InitConfig;
    std::optional<Core::VariantMap> InitConfigDictionary;

    /// Never fails: a text that is no JSON object gives no dictionary.
    static GetConfigResponse Parse(const std::optional<std::string>& text);
};

/// What the initialisation flow asks for its configuration; a test may hand it a request of its own.
class IGetConfigRequest
{
public:
    using Success = std::function<void(const GetConfigResponse&)>;
    using Failure = std::function<void(const RequestFailedResponse&)>;

    virtual ~IGetConfigRequest() = default;
    /// Exactly one of the two answers.
    virtual void Execute(Success getConfigSuccess, Failure getConfigFailure, int retryLimit) = 0;
};

/// Asks the ad decision engine for the ads runtime's init configuration.
class GetConfigRequest final : public BaseAdEngineRequest, public IGetConfigRequest
{
public:
    static constexpr const char* GET_CONFIG_PATH = "getInitConfig";
    static constexpr const char* PLAYER_ID_KEY = "alternateUserId.playerId";
    static constexpr const char* CRASH_DATA_TEXT = "zuva_crashData";
    static constexpr const char* DID_CRASH_LAST_SESSION_TEXT = "zuva_crashData.didCrashLastSession";
    static constexpr const char* TIME_SINCE_LAST_CRASH_TEXT = "zuva_crashData.timeSinceLastCrashMs";

    /// The device, the user and the experiment of the manager's context; with a player id, the id and the SDK's
    /// crash data of the last session. A blank player id sends neither.
    GetConfigRequest(AdEngineEndpoint endpoint, const std::string& playerId, std::string authToken);
    /// The current manager's contexts and auth token, then the SDK's crash data.
    explicit GetConfigRequest(AdEngineEndpoint endpoint);
    /// The body those parameters give, then the SDK's crash data.
    GetConfigRequest(AdEngineEndpoint endpoint, const AdEngineRequestParameters& parameters);

    /// The base's send, its answer read as a `GetConfigResponse`; a failure is passed on as it came.
    void Execute(IGetConfigRequest::Success getConfigSuccess, IGetConfigRequest::Failure getConfigFailure,
                 int retryLimit) override;

private:
    void AddCrashData();
};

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

/// Turns the init-config answer into the runtime's entities.
struct AdEntityMapper
{
    /// The wanted entity of an answer: none without an answer; for a type the mapper cannot make, an error is
    /// logged and none given.
    template <class Entity> static std::optional<Entity> From(const GetConfigResponse* source)
    {
        if (!source)
            return std::nullopt;
        if constexpr (std::same_as<Entity, InitializationConfiguration>)
            return ToInitializationConfiguration(*source);
        else if constexpr (std::same_as<Entity, ConsentManagementConfiguration>)
            return ToConsentManagementConfiguration(*source);
        else {
            UnableToMap(typeid(Entity).name());
            return std::nullopt;
        }
    }
    static InitializationConfiguration ToInitializationConfiguration(const GetConfigResponse& response);
    /// The default configuration when the answer lacks a required consent key.
    static ConsentManagementConfiguration ToConsentManagementConfiguration(const GetConfigResponse& response);

private:
    static void UnableToMap(std::string_view typeName);
};

} // namespace Corvane::Ads
