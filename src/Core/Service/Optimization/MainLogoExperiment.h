/*
 * Declares an experiment that selects a main logo type; None is the value when no usable choice
 * was sent.
 */
#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"
#include "Core/View/Interface/Hud/IHudView.h"

#include <string>

namespace Quadrel::Core {

class MainLogoExperiment final : public ExperimentBase
{
public:
    MainLogoExperiment(std::string experiment, std::string variant, const Variables& variables);
    HudMainLogoType MainLogoType = HudMainLogoType::None;
};

} // namespace Quadrel::Core
