#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"
#include "Packages/CorvaneServices/Dravex/DravexTypes.h"

#include <memory>

namespace Quadrel::Core {

/// Turns an assignment into its typed experiment.
class ExperimentFactoryBase : public virtual Object
{
public:
    /// None for an assignment that did not succeed.
    virtual std::shared_ptr<ExperimentBase> GetExperiment(const Corvane::Services::DravexAssignmentResult& result) = 0;
};

} // namespace Quadrel::Core
