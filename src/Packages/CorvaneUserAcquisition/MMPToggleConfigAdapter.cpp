/*
 * Fetches the partner switches from one Dravex experiment and turns each outcome it foresees into
 * an `MMPToggleConfigResult`. `GetMMPToggleConfigAsync` builds the query, awaits the service and
 * hands the answer to `Parse`, which tests it step by step and copies the variables. A missing
 * service, an unusable answer and a standard exception all end as a logged failure result, so
 * callers look at the result instead of catching these.
 */
#include "Packages/CorvaneUserAcquisition/MMPToggleConfigAdapter.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Packages/CorvaneUserAcquisition/MMPToggleConfigResult.h"
#include "Packages/CorvaneUserAcquisition/UALogger.h"

namespace Corvane::Metrics::UserAcquisition {

namespace {
constexpr std::string_view Type = "Corvane.Metrics.UserAcquisition.MMPToggleConfigAdapter";
constexpr std::string_view Member = "GetMMPToggleConfigAsync";
constexpr std::string_view ParseMember = "ParseMMPToggleConfigResultFromDravexResults";

// Logs and builds the failure from the same text; the log call comes first because the message is
// moved away afterwards.
MMPToggleConfigResult Failed(std::string message)
{
    UALogger::Error(Type, ParseMember, message);
    return MMPToggleConfigResult::Failure(std::move(message));
}
} // namespace

MMPToggleConfigAdapter::MMPToggleConfigAdapter(std::shared_ptr<Services::DravexServiceBase> dravexService,
                                               Services::DravexEnvironment environment)
{
    // When the test fails, both members keep their defaults, and the missing service is dealt with
    // at request time.
    if (Core::Preconditions::NotNull(dravexService, "dravexService")) {
        _dravexService = std::move(dravexService);
        _environment = environment;
    }
}

Task<MMPToggleConfigResult> MMPToggleConfigAdapter::GetMMPToggleConfigAsync()
{
    UALogger::Trace(Type, Member, "MMPToggleConfigAdapter getMMPToggleConfigAsync");
    try {
        // Without a service no request is made; parsing an absent outcome gives the usual "null
        // response" failure.
        if (!_dravexService)
            co_return Parse(std::nullopt);
        Services::DravexAssignmentsQuery query;
        query.Experiments = {std::string(ExperimentName)};
        query.Environment = _environment;
        query.IncludeGamewideExperiments = false;
        query.IncludeEventPayload = false;
        query.MaxRetries = 0;
        const Services::AssignmentsResult outcome = co_await _dravexService->Assignments(std::move(query));
        co_return Parse(outcome);
    } catch (const std::exception& error) {
        // Covers whatever derives from `std::exception`, from the request or from parsing. Other
        // thrown types pass on to the awaiting caller.
        std::string message = std::string("MMPToggleConfigAdapter GetMMPToggleConfigAsync exception ") + error.what();
        UALogger::Error(Type, Member, message);
        co_return MMPToggleConfigResult::Failure(std::move(message));
    }
}

// The order of the tests matters, since each one makes the next access valid: outcome,
// assignments, experiment, success, variables.
MMPToggleConfigResult MMPToggleConfigAdapter::Parse(const std::optional<Services::AssignmentsResult>& outcome)
{
    if (!outcome)
        return Failed("ParseMMPToggleConfigResultFromDravexResults received null response");
    if (!outcome->Assignments()) {
        // The error itself may be absent too, in which case the message ends after its prefix.
        const auto error = outcome->ErrorInfo();
        return Failed(std::string("ParseMMPToggleConfigResultFromDravexResults ") +
                      (error ? error->ToString() : std::string()));
    }
    const auto found = outcome->Assignments()->find(std::string(ExperimentName));
    if (found == outcome->Assignments()->end())
        return Failed("ParseMMPToggleConfigResultFromDravexResults missing experiment");
    if (!found->second.IsSuccessful())
        return Failed("ParseMMPToggleConfigResultFromDravexResults assignmentResult is null or assignmentResult is "
                      "not successful");
    if (found->second.Variables().empty())
        return Failed("ParseMMPToggleConfigResultFromDravexResults no values returned");
    UALogger::Trace(Type, ParseMember, "ParseMMPToggleConfigResultFromDravexResults result returned");
    // Names and values are copied as they come, without checking for known partners, so a success
    // can lack the entry a reader looks for.
    StringMap response;
    for (const auto& [key, value] : found->second.Variables())
        response.Set(key, value);
    return MMPToggleConfigResult::Success(std::move(response));
}

} // namespace Corvane::Metrics::UserAcquisition
