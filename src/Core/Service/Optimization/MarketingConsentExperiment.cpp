/*
 * Reads the initial state of a consent toggle, but only for an assignment with a variant.
 */
#include "Core/Service/Optimization/MarketingConsentExperiment.h"

#include "Core/Service/Optimization/ExperimentVariables.h"

namespace Quadrel::Core {

MarketingConsentExperiment::MarketingConsentExperiment(std::string experiment, std::string variant,
                                                       const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant))
{
    // With an empty variant, "true" in the variables still leaves the toggle unchecked.
    if (!Variant().empty())
        IsTogglePreChecked = ExperimentVariables::Flag(variables, "toggle_prechecked");
}

} // namespace Quadrel::Core
