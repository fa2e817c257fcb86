/*
 * Carries just the experiment name and variant; it takes no variables.
 */
#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"

namespace Quadrel::Core {

class CcpaExperiment final : public ExperimentBase
{
public:
    using ExperimentBase::ExperimentBase;
};

} // namespace Quadrel::Core
