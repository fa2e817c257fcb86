/*
 * Declares an experiment with one toggle setting, which stays false unless a variant and its
 * variable enable it.
 */
#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"

#include <string>

namespace Quadrel::Core {

class MarketingConsentExperiment final : public ExperimentBase
{
public:
    MarketingConsentExperiment(std::string experiment, std::string variant, const Variables& variables);
    bool IsTogglePreChecked = false;
};

} // namespace Quadrel::Core
