#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"

namespace Corvane::Metrics::UserAcquisition {

/// The remote switch of each attribution partner, or why it could not be read.
class MMPToggleConfigResult : public Core::Result<>
{
public:
    static MMPToggleConfigResult Success(StringMap response);
    static MMPToggleConfigResult Failure(std::string message);

    /// Both partners on: what applies when the experiment cannot be read and nothing is cached.
    static StringMap DefaultResponse();

    /// The switches of a success; empty for a failure.
    const StringMap& Response() const { return _response; }

private:
    explicit MMPToggleConfigResult(Core::ErrorInfoPtr error) : Result<>(std::move(error)) {}
    MMPToggleConfigResult() = default;

    StringMap _response;
};

/// Reads the partner switches.
class IMMPToggleConfigAdapterBase : public virtual Object
{
public:
    virtual Task<MMPToggleConfigResult> GetMMPToggleConfigAsync() = 0;
};

/// Reads them from the experiment "all_games_mmp_config" in one request, without retries.
class MMPToggleConfigAdapter final : public IMMPToggleConfigAdapterBase
{
public:
    static constexpr std::string_view ExperimentName = "all_games_mmp_config";

    MMPToggleConfigAdapter(std::shared_ptr<Services::DravexServiceBase> dravexService,
                           Services::DravexEnvironment environment);

    Task<MMPToggleConfigResult> GetMMPToggleConfigAsync() override;

    /// The outcome of the request as a result; the first failing test names the failure.
    static MMPToggleConfigResult Parse(const std::optional<Services::AssignmentsResult>& outcome);

private:
    std::shared_ptr<Services::DravexServiceBase> _dravexService;
    Services::DravexEnvironment _environment = Services::DravexEnvironment::Production;
};

} // namespace Corvane::Metrics::UserAcquisition
