/*
 * Reads a single on/off switch from the assignment's variables, after the name and variant have
 * gone to the base. A missing or unreadable "isActive" leaves the experiment off.
 */
#include "Core/Service/Optimization/KestalPrivacyPolicyUpdateExperiment.h"

#include "Core/Service/Optimization/ExperimentVariables.h"

namespace Quadrel::Core {

KestalPrivacyPolicyUpdateExperiment::KestalPrivacyPolicyUpdateExperiment(std::string experiment, std::string variant,
                                                                         const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant)),
    IsActive(ExperimentVariables::Flag(variables, "isActive"))
{}

} // namespace Quadrel::Core
