/*
 * Fetches the experiment assignments and answers lookups from the list they fill. Init merges the
 * subclass's attributes with the additional ones, awaits a single request and turns each
 * assignment into a typed experiment through the factory. Additional attributes and names must be
 * set before Init to take part in that request.
 */
#include "Core/Service/Optimization/OptimizationServiceBase.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Service/Optimization/ExperimentBase.h"
#include "Core/Service/Optimization/ExperimentFactoryBase.h"
#include "Core/Service/Optimization/ExperimentName.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Packages/CorvaneServices/Dravex/DravexService.h"
#include "Runtime/Event.h"
#include "Runtime/Strings.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quadrel::Core {

OptimizationServiceBase::OptimizationServiceBase(std::shared_ptr<Corvane::Services::DravexServiceBase> dravex,
                                                 std::shared_ptr<ExperimentFactoryBase> factory) :
    _dravex(std::move(dravex)), _factory(std::move(factory))
{}

std::shared_ptr<ExperimentBase> OptimizationServiceBase::GetExperimentByName(std::string_view name) const
{
    // Dereferences without a null check, which holds because Init stores no null entries; the
    // first match wins.
    for (const auto& experiment : _experiments) {
        if (experiment->Experiment() == name)
            return experiment;
    }
    return nullptr;
}

Task<bool> OptimizationServiceBase::Init()
{
    // Cleared before the await, so lookups find nothing while the request runs and old assignments
    // do not outlive a failed one.
    _experiments.clear();
    Corvane::Services::StringMap attributes = Attributes().value_or(Corvane::Services::StringMap());
    if (_additionalAttributes) {
        for (const auto& [key, value] : *_additionalAttributes)
            attributes.Set(key, value);
    }
    std::vector<std::string> names = ExperimentName::AllExperiments();
    if (_additionalExperiments)
        names.insert(names.end(), _additionalExperiments->begin(), _additionalExperiments->end());

    bool succeeded = false;
    if (_dravex) {
        const auto result = co_await _dravex->Assignments(Corvane::Services::DravexAssignmentsQuery{
            .Experiments = names,
            .Attributes = std::move(attributes),
            .Environment = BuildInfo::Environment == Environment::Production
                               ? Corvane::Services::DravexEnvironment::Production
                               : Corvane::Services::DravexEnvironment::Development,
            .IncludeGamewideExperiments = true,
            .MaxRetries = 0});
        // A successful reply without assignments counts as a failure; this check also guards the
        // dereference in the loop.
        succeeded = result.IsSuccessful() && result.Assignments().has_value();
        if (succeeded) {
            for (const auto& [name, assignment] : *result.Assignments()) {
                // An assignment for which the factory gives nothing is skipped and does not make
                // Init fail.
                if (auto experiment = _factory ? _factory->GetExperiment(assignment) : nullptr)
                    _experiments.push_back(std::move(experiment));
            }
        } else {
            Logger::Error("[OptimizationService] Error retrieving experiment assignments for {0}: {1}",
                          Runtime::Join(ExperimentName::AllExperiments(), ","), result.ToString());
        }
    }
    // Reached without a service or after a failed request too: ready means that the attempt has
    // ended. The list and flag are set before the event, so handlers can look experiments up at
    // once.
    _areExperimentsReady = true;
    _onExperimentsReady.Raise();
    co_return succeeded;
}

} // namespace Quadrel::Core
