#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Compliance/ComplianceServiceBase.h"

#include "Packages/CorvaneCore/Identifiers/Snid.h"

#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <optional>
#include <string>

namespace Corvane::Services {

/// The player's PIN for seven days. It signs the player in to the privacy portal, so it is kept sealed by the
/// install's protected store, under the same preference keys; a value that does not unseal is a miss.
class CompliancePinCacheBase : public virtual Object
{
public:
    virtual Task<ComplianceResult<std::string>> Get(std::optional<Pid> appAuthPlayerId) = 0;
};

} // namespace Corvane::Services
