/*
 * Reads three separate flags from the variables, so any combination can be on; the variables'
 * names begin with "Show" where the members' begin with "Is".
 */
#include "Core/Service/Optimization/WatchAdPopupExperiment.h"

#include "Core/Service/Optimization/ExperimentVariables.h"

namespace Quadrel::Core {

WatchAdPopupExperiment::WatchAdPopupExperiment(std::string experiment, std::string variant,
                                               const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant)),
    IsMainMenu(ExperimentVariables::Flag(variables, "ShowOnMainMenu")),
    IsAfterGame(ExperimentVariables::Flag(variables, "ShowAfterGame")),
    IsNotEnough(ExperimentVariables::Flag(variables, "ShowNotEnough"))
{}

} // namespace Quadrel::Core
