#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"
#include "Core/Service/Optimization/ExperimentFactoryBase.h"
#include "Core/Service/Optimization/NonImplementedExperiment.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Services {
class DravexServiceBase;
} // namespace Corvane::Services

namespace Quadrel::Core {

/// Asks the experiment service for the game's experiments and keeps their typed assignments until the next request.
/// Features look theirs up and fall back to their defaults while it is missing.
class OptimizationServiceBase : public virtual Object
{
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    OptimizationServiceBase(std::shared_ptr<Corvane::Services::DravexServiceBase> dravex,
                            std::shared_ptr<ExperimentFactoryBase> factory);

    /// Raised after every request, also a failed one.
    Event<>& OnExperimentsReady() { return _onExperimentsReady; }
    bool AreExperimentsReady() const { return _areExperimentsReady; }

    /// Empties the list and asks again; the task carries whether the request succeeded.
    Task<bool> Init();
    Task<bool> RestartService() { return Init(); }

    /// The first experiment of the kind; never a `NonImplementedExperiment`.
    template <class T> std::shared_ptr<T> GetExperiment() const
    {
        if constexpr (std::is_same_v<T, NonImplementedExperiment>) {
            return nullptr;
        } else {
            for (const auto& experiment : _experiments) {
                if (auto typed = std::dynamic_pointer_cast<T>(experiment))
                    return typed;
            }
            return nullptr;
        }
    }
    std::shared_ptr<ExperimentBase> GetExperimentByName(std::string_view name) const;

    void AddAdditionalAttributes(std::optional<Pairs> attributes) { _additionalAttributes = std::move(attributes); }
    void AddAdditionalExperiments(std::optional<std::vector<std::string>> names)
    {
        _additionalExperiments = std::move(names);
    }

    virtual std::optional<Corvane::Services::StringMap> Attributes() const { return std::nullopt; }

private:
    std::shared_ptr<Corvane::Services::DravexServiceBase> _dravex;
    std::shared_ptr<ExperimentFactoryBase> _factory;
    std::vector<std::shared_ptr<ExperimentBase>> _experiments;
    std::optional<Pairs> _additionalAttributes;
    std::optional<std::vector<std::string>> _additionalExperiments;
    bool _areExperimentsReady = false;
    Event<> _onExperimentsReady;
};

} // namespace Quadrel::Core
