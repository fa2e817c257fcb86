#pragma once

#include "Packages/CorvaneAds/Requests/BaseAdEngineRequest.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <functional>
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

} // namespace Corvane::Ads
