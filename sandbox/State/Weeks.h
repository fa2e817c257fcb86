#pragma once

#include "sandbox/State/AccountStore.h"

#include <cstdint>

namespace Sandbox {

/// The weeks of the weekly lists run from Monday 00:00 to Sunday 24:00, Turkish time (UTC+3 all year). A week is
/// known by its number, counted from the first such Monday after 1970-01-01.
std::int64_t WeekOf(std::int64_t unixMilliseconds);
/// When the week ends, in Unix milliseconds: the next week's first moment.
std::int64_t WeekEndOf(std::int64_t week);

/// What the account's play added up to in that week; an empty tally for a week it did not play in, or one longer ago
/// than the week before its last.
WeekTally TallyOf(const Account& account, std::int64_t week);
/// Adds to the tally of the week that `unixMilliseconds` lies in; the week before it is kept, older ones are dropped.
void AddToWeek(Account& account, std::int64_t unixMilliseconds, const WeekTally& added);

} // namespace Sandbox
