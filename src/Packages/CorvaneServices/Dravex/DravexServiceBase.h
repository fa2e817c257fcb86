#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Dravex/DravexTypes.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"

#include "Runtime/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Services {

/// What an assignments request asks: the experiments for a user (or the signed-in player when none is named),
/// in an environment, with the app's attributes. Empty optional texts are left out of the request.
struct DravexAssignmentsQuery
{
    std::vector<std::string> Experiments;
    std::optional<StringMap> Attributes;
    std::optional<Vyid> User;
    DravexEnvironment Environment = DravexEnvironment::Production;
    bool IncludeGamewideExperiments = false;
    /// None: the settings' app id.
    std::optional<std::string> AppId;
    std::optional<Core::Snid> Snid;
    std::optional<std::string> UserId;
    std::optional<std::string> ClientIp;
    std::optional<bool> IncludeEventPayload;
    /// How often a request that timed out is sent again.
    int MaxRetries = 0;
};

/// The client of the experiment service: which variant of each experiment applies to a player, and the reports
/// of experiment events.
class DravexServiceBase : public virtual Object
{
public:
    virtual Task<AssignmentsResult> Assignments(DravexAssignmentsQuery query) = 0;
    virtual Task<LogEventsResult> LogEvents(std::vector<std::optional<DravexEvent>> events, std::optional<Vyid> user,
                                            DravexEnvironment environment, std::optional<std::string> clientIp) = 0;
};

} // namespace Corvane::Services
