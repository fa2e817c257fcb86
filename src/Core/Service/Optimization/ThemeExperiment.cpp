/*
 * Reads the theme from the "ThemeType" variable; when it is missing, ToThemeType gets the fallback
 * text and decides the result.
 */
#include "Core/Service/Optimization/ThemeExperiment.h"

#include "Core/Service/Optimization/ExperimentVariables.h"

namespace Quadrel::Core {

ThemeExperiment::ThemeExperiment(std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant)),
    ThemeType(ThemeTypeHelper::ToThemeType(ExperimentVariables::Text(variables, "ThemeType").value_or("")))
{}

} // namespace Quadrel::Core
