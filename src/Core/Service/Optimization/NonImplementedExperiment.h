#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"
#include "Packages/CorvaneServices/Dravex/DravexTypes.h"

#include <utility>

namespace Quadrel::Core {

/// An experiment the game has no class for, named by the server; only looked up by name.
class NonImplementedExperiment final : public ExperimentBase
{
public:
    explicit NonImplementedExperiment(Corvane::Services::DravexAssignmentResult detail) :
        ExperimentBase(detail.Experiment(), detail.Variant()), Detail(std::move(detail))
    {}
    Corvane::Services::DravexAssignmentResult Detail;
};

} // namespace Quadrel::Core
