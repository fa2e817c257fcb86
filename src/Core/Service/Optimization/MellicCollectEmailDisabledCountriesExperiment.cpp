/*
 * Reads a disabled flag from an assignment that has a variant.
 */
#include "Core/Service/Optimization/MellicCollectEmailDisabledCountriesExperiment.h"

#include "Core/Service/Optimization/ExperimentVariables.h"

namespace Quadrel::Core {

MellicCollectEmailDisabledCountriesExperiment::MellicCollectEmailDisabledCountriesExperiment(
    std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant))
{
    // Tests the stored variant, as the parameter was moved into the base; an empty one keeps
    // IsDisabled false.
    if (!Variant().empty())
        IsDisabled = ExperimentVariables::Flag(variables, "is_disabled");
}

} // namespace Quadrel::Core
