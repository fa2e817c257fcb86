/*
 * Converts the logo variable of an assignment into an enum value.
 */
#include "Core/Service/Optimization/MainLogoExperiment.h"

#include "Core/Service/Optimization/ExperimentVariables.h"
#include "Runtime/Enum.h"

namespace Quadrel::Core {

MainLogoExperiment::MainLogoExperiment(std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant))
{
    // A missing variable skips the parse and keeps the default, and text that does not parse gives
    // None as well.
    if (const auto text = ExperimentVariables::Text(variables, "LogoType"))
        MainLogoType = ParseEnum<HudMainLogoType>(*text).value_or(HudMainLogoType::None);
}

} // namespace Quadrel::Core
