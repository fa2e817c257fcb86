/*
 * Turns moments into week numbers by integer arithmetic and keeps two tallies, this week's and
 * last week's, inside the account itself. `AddToWeek` takes the week from `WeekOf` and shifts the
 * tallies through `TallyOf` before it adds.
 */
#include "sandbox/State/Weeks.h"

namespace Sandbox {
namespace {

constexpr std::int64_t MillisecondsPerHour = 60LL * 60 * 1000;
constexpr std::int64_t MillisecondsPerWeek = 7 * 24 * MillisecondsPerHour;
/// 1970-01-05 00:00 Turkish time, a Monday, is 1970-01-04 21:00 UTC.
constexpr std::int64_t FirstWeekStart = (3 * 24 + 21) * MillisecondsPerHour;

} // namespace

std::int64_t WeekOf(std::int64_t unixMilliseconds)
{
    // Moment 0 lies 93 hours before the first week: -334,800,000 here, which gives week -1.
    const std::int64_t since = unixMilliseconds - FirstWeekStart;
    // Rounded down also before the first week, so that every moment has the week it lies in.
    return since >= 0 ? since / MillisecondsPerWeek : -((-since + MillisecondsPerWeek - 1) / MillisecondsPerWeek);
}

std::int64_t WeekEndOf(std::int64_t week)
{
    return FirstWeekStart + (week + 1) * MillisecondsPerWeek;
}

WeekTally TallyOf(const Account& account, std::int64_t week)
{
    for (const WeekTally& tally : {account.ThisWeek, account.LastWeek})
        if (tally.Week == week)
            return tally;
    return WeekTally{.Week = week};
}

void AddToWeek(Account& account, std::int64_t unixMilliseconds, const WeekTally& added)
{
    const std::int64_t week = WeekOf(unixMilliseconds);
    if (account.ThisWeek.Week != week) {
        // Must come before `ThisWeek` is overwritten, which may hold the tally to keep. After a
        // longer pause this yields an empty tally.
        account.LastWeek = TallyOf(account, week - 1);
        account.ThisWeek = WeekTally{.Week = week};
    }
    account.ThisWeek.ChipsWon += added.ChipsWon;
    account.ThisWeek.SafesWon += added.SafesWon;
    account.ThisWeek.RacesWon += added.RacesWon;
}

} // namespace Sandbox
