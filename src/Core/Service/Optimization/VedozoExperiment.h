/*
 * Carries an experiment's active flag and entry fee type, the latter kept as unparsed text.
 */
#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"

#include <string>

namespace Quadrel::Core {

class VedozoExperiment final : public ExperimentBase
{
public:
    VedozoExperiment(std::string experiment, std::string variant, const Variables& variables);
    bool IsActive = false;
    std::string EntryFeeType;
};

} // namespace Quadrel::Core
