/*
 * Carries an experiment's theme as a typed value.
 */
#pragma once

#include "Core/Model/ThemeType.h"
#include "Core/Service/Optimization/ExperimentBase.h"

#include <string>

namespace Quadrel::Core {

class ThemeExperiment final : public ExperimentBase
{
public:
    ThemeExperiment(std::string experiment, std::string variant, const Variables& variables);
    // The constructor's initializer takes precedence over this default.
    Core::ThemeType ThemeType = Core::ThemeType::Default;
};

} // namespace Quadrel::Core
