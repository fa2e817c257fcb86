#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementConfiguration.h"
#include "Packages/CorvaneAds/Requests/IGetConfigRequest.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <optional>

namespace Corvane::Ads {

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
