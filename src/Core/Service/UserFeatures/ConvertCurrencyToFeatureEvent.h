/*
 * Wraps one web request that trades a currency for a feature. Both names are set at construction
 * and go unchecked into the request; the base class judges the reply and keeps a successful one.
 */
#pragma once

#include "Core/Remote/Web/Bonus/BonusResponses.h"
#include "Core/Remote/Web/Bonus/ConvertCurrencyToFeatureRequest.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/UserFeatures/FeatureGrantEvent.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <memory>
#include <string>
#include <utility>

namespace Quadrel::Core {

/// Buys a named feature with one of the player's currencies.
class ConvertCurrencyToFeatureEvent final : public FeatureGrantEvent<ConvertCurrencyToFeatureResponse>
{
public:
    ConvertCurrencyToFeatureEvent(std::shared_ptr<IWebService> web, std::shared_ptr<ILoadingController> loading,
                                  std::string featureName, std::string currencyType) :
        FeatureGrantEvent(std::move(web), std::move(loading)), _featureName(std::move(featureName)),
        _currencyType(std::move(currencyType))
    {}

protected:
    IWebService::Request GenerateRequest() override
    {
        // The feature comes first and the currency second; both are plain strings, so the compiler
        // would not notice a swap.
        return std::make_shared<ConvertCurrencyToFeatureRequest>(_featureName, _currencyType);
    }

private:
    std::string _featureName;
    // Held as the caller's text; no check here limits it to known currencies.
    std::string _currencyType;
};

} // namespace Quadrel::Core
