/*
 * Carries three independent flags, one for each occasion of the popup, which the constructor sets
 * from the variables.
 */
#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"

#include <string>

namespace Quadrel::Core {

class WatchAdPopupExperiment final : public ExperimentBase
{
public:
    WatchAdPopupExperiment(std::string experiment, std::string variant, const Variables& variables);
    bool IsMainMenu = false;
    bool IsAfterGame = false;
    bool IsNotEnough = false;
};

} // namespace Quadrel::Core
