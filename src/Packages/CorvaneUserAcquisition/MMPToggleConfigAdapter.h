#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Packages/CorvaneUserAcquisition/IMMPToggleConfigAdapterBase.h"
#include "Packages/CorvaneUserAcquisition/MMPToggleConfigResult.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"

namespace Corvane::Metrics::UserAcquisition {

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
