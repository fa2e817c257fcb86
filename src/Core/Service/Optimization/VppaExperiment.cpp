/*
 * Reads its one setting from the "ShowDialog" variable when constructed, and leaves name and
 * variant to the base.
 */
#include "Core/Service/Optimization/VppaExperiment.h"

#include "Core/Service/Optimization/ExperimentVariables.h"

namespace Quadrel::Core {

VppaExperiment::VppaExperiment(std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant)),
    ShowDialog(ExperimentVariables::Flag(variables, "ShowDialog"))
{}

} // namespace Quadrel::Core
