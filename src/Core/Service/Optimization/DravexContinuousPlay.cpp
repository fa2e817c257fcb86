/*
 * Reads the continuous-play switch and mode from an assignment, or builds a hold-out experiment
 * from given values.
 */
#include "Core/Service/Optimization/DravexContinuousPlay.h"

#include "Core/Service/Optimization/ExperimentName.h"
#include "Core/Service/Optimization/ExperimentVariables.h"

namespace Quadrel::Core {

DravexContinuousPlay::DravexContinuousPlay(std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant)),
    IsActive(ExperimentVariables::Flag(variables, "isActive"))
{
    // An inactive experiment keeps Type at None, even when the assignment carries a type.
    if (!IsActive)
        return;
    if (const auto text = ExperimentVariables::Text(variables, "type")) {
        // The match is case-sensitive: "continuousplay" leaves Type at None while IsActive stays
        // true.
        if (*text == "ContinuousPlay")
            Type = VariantType::ContinuousPlay;
        else if (*text == "WatchAndPlay")
            Type = VariantType::WatchAndPlay;
    }
}

DravexContinuousPlay::DravexContinuousPlay(bool isActive, VariantType type) :
    ExperimentBase(ExperimentName::ContinuousPlay, "HoldOut"), IsActive(isActive), Type(type)
{}

} // namespace Quadrel::Core
