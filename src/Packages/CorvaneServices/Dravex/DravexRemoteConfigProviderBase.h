#pragma once

#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Corvane::Services {

/// A configuration value taken from the variables of one experiment. The experiment is fetched once and the value
/// kept; a fetch whose request failed is repeated at the next request, and callers during a fetch share it. A request
/// that was answered without a usable assignment of the experiment stands: the service has nothing for this player.
template <class T> class DravexRemoteConfigProviderBase : public virtual Object
{
public:
    /// Nothing when the experiment could not be read; never a failed task.
    virtual Task<std::optional<T>> GetConfigAsync()
    {
        const std::lock_guard lock(_mutex);
        const bool usable = _fetch && !_fetch.IsCanceled() && !_fetch.IsFaulted() &&
                            !(_fetch.IsSucceeded() && !_fetch.Result() && !_answered);
        if (!usable) {
            _answered = false;
            _fetch = Fetch();
        }
        return _fetch;
    }

    const std::string& ExperimentName() const { return _experimentName; }

protected:
    DravexRemoteConfigProviderBase(std::shared_ptr<DravexServiceBase> dravexService, std::string experimentName)
    {
        Core::MultiPreconditions checks;
        checks.NotNullOrEmpty(experimentName, "experimentName");
        checks.NotNull(dravexService, "dravexService");
        if (checks.IsSuccessful()) {
            _service = std::move(dravexService);
            _experimentName = std::move(experimentName);
        }
    }

    virtual T ParseVariables(const StringMap& variables) = 0;

    DravexEnvironment Environment = DravexEnvironment::Production;
    std::optional<StringMap> Attributes;
    int MaxRetries = 0;

private:
    Task<std::optional<T>> Fetch()
    {
        if (!_service)
            co_return std::nullopt;
        try {
            DravexAssignmentsQuery query;
            query.Experiments = {_experimentName};
            query.Attributes = Attributes;
            query.Environment = Environment;
            query.IncludeEventPayload = false;
            query.MaxRetries = MaxRetries;
            const AssignmentsResult result = co_await _service->Assignments(std::move(query));
            if (!result.Assignments())
                co_return std::nullopt;
            _answered = true;
            const auto found = result.Assignments()->find(_experimentName);
            if (found == result.Assignments()->end() || !found->second.IsSuccessful())
                co_return std::nullopt;
            co_return ParseVariables(found->second.Variables());
        } catch (...) {
            co_return std::nullopt;
        }
    }

    std::shared_ptr<DravexServiceBase> _service;
    std::string _experimentName;
    std::mutex _mutex;
    Task<std::optional<T>> _fetch;
    /// Whether the latest fetch's request was answered by the service, whatever the answer held.
    std::atomic<bool> _answered = false;
};

} // namespace Corvane::Services
