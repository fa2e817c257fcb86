#pragma once

#include "Core/Model/AgeGate/AgeGateData.h"
#include "Core/Service/Optimization/ExperimentBase.h"

#include <optional>
#include <string>

namespace Quadrel::Core {

class AgeGateExperiment final : public ExperimentBase
{
public:
    AgeGateExperiment(std::string experiment, std::string variant, const Variables& variables);
    /// None when the variables could not be read.
    const std::optional<Core::AgeGateData>& AgeGateData() const { return _data; }

private:
    std::optional<Core::AgeGateData> _data;
};

} // namespace Quadrel::Core
