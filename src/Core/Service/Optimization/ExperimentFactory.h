/*
 * Declares the concrete factory that maps an assignment's name to an experiment class; it adds no
 * state of its own.
 */
#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"
#include "Core/Service/Optimization/ExperimentFactoryBase.h"

#include <memory>

namespace Quadrel::Core {

class ExperimentFactory final : public ExperimentFactoryBase
{
public:
    std::shared_ptr<ExperimentBase> GetExperiment(const Corvane::Services::DravexAssignmentResult& result) override;
};

} // namespace Quadrel::Core
