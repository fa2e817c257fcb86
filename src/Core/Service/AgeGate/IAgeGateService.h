#pragma once

#include "Core/Model/AgeGate/AgeGateData.h"
#include "Runtime/Enum.h"
#include "Runtime/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quadrel::Core {

enum class AgeGateState : std::int32_t {
    None = 0,
    ApproveRequired = 1,
    NotApprovedAndWaiting = 2,
    NotApproved = 3,
    Approved = 4
};
QUADREL_ENUM(AgeGateState, None, ApproveRequired, NotApprovedAndWaiting, NotApproved, Approved)

/// Decides at every sign-in whether the player must state an age range, keeps the answer, and runs the wait that a
/// too-young answer imposes. `Approved` ends the gate for this run.
class IAgeGateService : public virtual Object
{
public:
    /// The gate must be shown in its current state.
    virtual Event<>& OnAgeGateShowRequired() = 0;
    /// Seconds left of the wait after a too-young answer; -1 when the wait is over.
    virtual Event<std::int64_t>& OnCooldownTick() = 0;
    virtual Event<>& OnAgeGateApproved() = 0;
    /// No gate applies this time (none configured, or passed before); the state is `Approved`.
    virtual Event<>& OnAgeGateDataFailed() = 0;

    virtual AgeGateState GetAgeGateState() const = 0;
    virtual bool IsAllowedToPlay() const = 0;
    virtual const std::string& MinDob() const = 0;
    virtual const std::string& MaxDob() const = 0;

    /// True when the gate is shown; raises exactly one of the show and data-failed events.
    virtual bool CheckAgeGateAvailable() = 0;
    /// Keeps the chosen range and the birth-date bounds it implies.
    virtual void SetAttributes(const RegionalAgeRange& range) = 0;
    /// Approves the player or starts the wait.
    virtual void SetState(const RegionalAgeRange& range) = 0;
    /// The terms that follow an approval were accepted.
    virtual void OnAgeGateTossPpAccepted() = 0;
    virtual bool IsAgeGateShownRequired() const = 0;
    virtual std::optional<AgeGateData> GetAgeData() const = 0;
    /// The player's maker id in decimal.
    virtual std::string Vyid() const = 0;
    virtual void SetCooldownEndsAtTimestamp(std::int64_t unixSeconds) = 0;
    virtual void StopTimer() = 0;
};

} // namespace Quadrel::Core
