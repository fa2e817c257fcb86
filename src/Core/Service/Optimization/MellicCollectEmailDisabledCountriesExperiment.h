/*
 * Declares an experiment that carries one disabled flag. False can mean "not disabled", a missing
 * variable or an empty variant.
 */
#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"

#include <string>

namespace Quadrel::Core {

class MellicCollectEmailDisabledCountriesExperiment final : public ExperimentBase
{
public:
    MellicCollectEmailDisabledCountriesExperiment(std::string experiment, std::string variant,
                                                  const Variables& variables);
    bool IsDisabled = false;
};

} // namespace Quadrel::Core
