/*
 * Carries the single flag of an experiment, set from its variables when it is constructed.
 */
#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"

#include <string>

namespace Quadrel::Core {

class VppaExperiment final : public ExperimentBase
{
public:
    VppaExperiment(std::string experiment, std::string variant, const Variables& variables);
    bool ShowDialog = false;
};

} // namespace Quadrel::Core
