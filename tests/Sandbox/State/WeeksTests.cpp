/*
 * Checks the week arithmetic and the tallies built on it. WeekOf turns a time in Unix milliseconds
 * into a week number and WeekEndOf gives the moment that week ends; AddToWeek uses the time to
 * choose which week of an account to add to, and TallyOf reads one back.
 */
#include "sandbox/State/Weeks.h"

#include "Runtime/DateTime.h"

#include <gtest/gtest.h>

using namespace Sandbox;

namespace {

std::int64_t Utc(int year, int month, int day, int hour, int minute)
{
    return Runtime::DateTime(year, month, day, hour, minute, 0, Runtime::DateTimeKind::Utc).ToUnixMilliseconds();
}

} // namespace

TEST(SandboxWeeks, AWeekEndsOnSundayAtMidnightTurkishTime)
{
    struct Case
    {
        std::int64_t At;
        std::int64_t EndsAt;
    };
    // 2027-01-03 is a Sunday; its midnight in Turkey is 21:00 UTC.
    const std::int64_t sundayNight = Utc(2027, 1, 3, 21, 0);
    // The end belongs to the next week: one millisecond before sundayNight is still the old week,
    // sundayNight itself the new one.
    for (const auto& c : {Case{Utc(2027, 1, 1, 6, 54), sundayNight}, Case{Utc(2026, 12, 28, 0, 0), sundayNight},
                          Case{sundayNight - 1, sundayNight}, Case{sundayNight, Utc(2027, 1, 10, 21, 0)},
                          Case{Utc(1970, 1, 1, 0, 0), Utc(1970, 1, 4, 21, 0)}}) {
        EXPECT_EQ(WeekEndOf(WeekOf(c.At)), c.EndsAt) << c.At;
        EXPECT_LT(c.At, WeekEndOf(WeekOf(c.At)));
        EXPECT_GE(c.At, WeekEndOf(WeekOf(c.At) - 1));
    }
}

TEST(SandboxWeeks, ATallyCountsItsOwnWeekAndKeepsTheOneBefore)
{
    // The end of one week is the first millisecond of the next, so monday - 1 falls in week - 1.
    const std::int64_t monday = WeekEndOf(WeekOf(Utc(2027, 1, 1, 12, 0)));
    const std::int64_t week = WeekOf(monday);
    Account account;
    AddToWeek(account, monday - 1, {.ChipsWon = 500});
    AddToWeek(account, monday, {.ChipsWon = 300, .SafesWon = 1});
    AddToWeek(account, monday + 1, {.ChipsWon = 200, .RacesWon = 1});
    EXPECT_EQ(TallyOf(account, week), (WeekTally{.Week = week, .ChipsWon = 500, .SafesWon = 1, .RacesWon = 1}));
    EXPECT_EQ(TallyOf(account, week - 1), (WeekTally{.Week = week - 1, .ChipsWon = 500}));
    // A week with no play between: nothing of the older week is carried over as the last one.
    AddToWeek(account, WeekEndOf(week + 1), {.ChipsWon = 50});
    // The 50 chips land in week + 2. The skipped week reads as an empty tally, and so does the
    // older one.
    EXPECT_EQ(TallyOf(account, week + 2).ChipsWon, 50);
    EXPECT_EQ(TallyOf(account, week + 1), WeekTally{.Week = week + 1});
    EXPECT_EQ(TallyOf(account, week), WeekTally{.Week = week});
}
