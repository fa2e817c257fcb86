#pragma once

#include "Runtime/DateTime.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

class IPrefs;

/// The end of the last week whose winners the player was shown, kept per player in the preferences as
/// {"PrevWeekLastSeen": Unix milliseconds}.
struct Top25PrefData
{
    std::int64_t PrevWeekLastSeen = 0;

    DateTime PrevWeekLastSeenDate() const { return DateTime::FromUnixMilliseconds(PrevWeekLastSeen).ToLocalTime(); }
    /// The stored week is over: a newer one's winners may be shown.
    bool ShouldShowLeaderboard() const { return PrevWeekLastSeenDate() < DateTime::Now(); }

    /// The record of a player; the default when none is stored or it cannot be read.
    static Top25PrefData Load(const IPrefs& prefs, const std::string& userId);
    void Save(IPrefs& prefs, const std::string& userId) const;
};

} // namespace Quadrel::Core
