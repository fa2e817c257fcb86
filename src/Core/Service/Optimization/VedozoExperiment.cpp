/*
 * Reads a flag and a text from the variables; the flag's variable, "isAnnouncementPopupActive", is
 * not named like its member, IsActive.
 */
#include "Core/Service/Optimization/VedozoExperiment.h"

#include "Core/Service/Optimization/ExperimentVariables.h"

namespace Quadrel::Core {

VedozoExperiment::VedozoExperiment(std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant)),
    IsActive(ExperimentVariables::Flag(variables, "isAnnouncementPopupActive")),
    EntryFeeType(ExperimentVariables::Text(variables, "EntryFeeType").value_or(""))
{}

} // namespace Quadrel::Core
