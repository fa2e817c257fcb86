#pragma once

#include "sandbox/GameServer/Wire.h"

#include "Runtime/IClock.h"

#include <map>
#include <optional>

namespace Sandbox {

class IAccountStore;

/// The chest at the table: it fills phase by phase while a player is signed in, pays when claimed, and after the
/// last phase cools down for an hour.
class TimeBonus
{
public:
    explicit TimeBonus(const Runtime::IClock& clock) : _clock(clock) {}

    /// "durationState" of the sign-in reply.
    Json State(std::int64_t uid);
    /// The answer to a claim, TimeBonus; a ready chest pays into the account.
    Json Claim(std::int64_t uid, IAccountStore& accounts);

private:
    struct Progress
    {
        std::size_t Phase = 0;
        Runtime::TimeSpan PhaseStart;
        std::optional<Runtime::TimeSpan> CoolUntil;
    };

    Progress& ProgressOf(std::int64_t uid);
    Runtime::TimeSpan Now() const { return _clock.Elapsed(); }

    const Runtime::IClock& _clock;
    std::map<std::int64_t, Progress> _progress;
};

} // namespace Sandbox
