#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// Whether a window of the Vured mode is known, coming or open.
enum class VuredState : std::int32_t { Passive = 0, Upcoming = 1, Active = 2 };
QUADREL_ENUM(VuredState, Passive, Upcoming, Active)

/// The schedule of the Vured mode: the state of its window and the countdown text that its screens show.
class IVuredTimeManager : public virtual Object
{
public:
    /// The value of a duration that the server did not send.
    static constexpr std::int64_t NotAvailable = -1;

    virtual VuredState State() const = 0;
    /// The countdown text last built.
    virtual const std::string& TimeLeft() const = 0;
    /// Takes the three durations of the sign-in reply, in seconds from now, `NotAvailable` for none.
    virtual void SetTimeData(std::int64_t currentEnd, std::int64_t upComingStart, std::int64_t upComingEnd) = 0;

    /// Each countdown step, with the new text.
    virtual Event<const std::string&>& OnVuredTick() = 0;
    /// A countdown was set up or has ended, with the state that follows.
    virtual Event<VuredState>& OnVuredTickEnd() = 0;
};

} // namespace Quadrel::Core
