#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <string>

namespace Quadrel::Core {

class ApplyTrialRequest final : public FormRequest
{
public:
    explicit ApplyTrialRequest(std::string featureName) : FormRequest("user/feature/apply_trial")
    {
        AddParameter("feature_name", std::move(featureName));
    }
};

} // namespace Quadrel::Core
