#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <string>

namespace Quadrel::Core {

class ConvertCurrencyToFeatureRequest final : public FormRequest
{
public:
    ConvertCurrencyToFeatureRequest(std::string featureName, std::string currencyType) :
        FormRequest("user/feature/convert_currency_to_feature")
    {
        AddParameter("feature_name", std::move(featureName));
        AddParameter("currency_type", std::move(currencyType));
    }
};

} // namespace Quadrel::Core
