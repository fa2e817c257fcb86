#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include "Runtime/Enum.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <optional>
#include <string>

namespace Corvane::Services {

enum class ComplianceServiceErrorCategory { Unknown = 0, Precondition = 1, PlayerDeleted = 2 };
QUADREL_ENUM(ComplianceServiceErrorCategory, Unknown, Precondition, PlayerDeleted)

struct ComplianceErrorData
{
    int Code = 0;
    ComplianceServiceErrorCategory Category = ComplianceServiceErrorCategory::Unknown;
    std::string Message;
    std::optional<std::string> Details;

    /// Nothing for a value that is not an object.
    static std::optional<ComplianceErrorData> Parse(const Core::Variant& value);
    /// The record's JSON: "code", "category" only for a named one, "message", "details".
    std::string ToString() const;
    bool operator==(const ComplianceErrorData&) const = default;
};

struct PlayerGeneratePinResponse
{
    int AppId = 0;
    Pid PlayerId;
    std::string Pin;

    static std::optional<PlayerGeneratePinResponse> Parse(const Core::Variant& value);
    bool operator==(const PlayerGeneratePinResponse&) const = default;
};

/// A compliance result: the value, or the service's error record as the error value.
template <class T> using ComplianceResult = Core::Result<T, ComplianceErrorData>;

/// Asks the maker's compliance service for a player's privacy PIN.
class ComplianceServiceBase : public virtual Object
{
public:
    /// Nothing as the value when the service answered without a record.
    virtual Task<ComplianceResult<std::optional<PlayerGeneratePinResponse>>>
    PlayerGeneratePin(std::optional<Pid> appAuthPlayerId) = 0;
};

} // namespace Corvane::Services
