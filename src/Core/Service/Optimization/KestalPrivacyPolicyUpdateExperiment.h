/*
 * Declares an experiment whose one setting is an active flag, false unless the variables turn it
 * on.
 */
#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"

#include <string>

namespace Quadrel::Core {

class KestalPrivacyPolicyUpdateExperiment final : public ExperimentBase
{
public:
    KestalPrivacyPolicyUpdateExperiment(std::string experiment, std::string variant, const Variables& variables);
    bool IsActive = false;
};

} // namespace Quadrel::Core
