/*
 * Turns the ladder race's command-line options into fields of a RaceOptions that the caller owns.
 * The caller asks TakesValue or IsFlag about a name first and then passes it to Read or SetFlag,
 * because those two quietly ignore a name they don't know. Nothing is kept between calls.
 */
#include "sandbox/Main/Options/RaceArguments.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Sandbox {

namespace {

constexpr std::array<std::string_view, 3> Schedules{"open", "upcoming", "closed"};
// The array size has to match the list: a spare slot would be an empty string_view, and an empty
// value would then pass as a state.
constexpr std::array<std::string_view, 9> States{"not-joined", "climbing", "chest", "chest-choice",   "top",
                                                 "lost",       "offers",   "saved", "checkpoint-used"};

template <class T> bool ReadNumber(const std::string& text, T& value)
{
    // from_chars stops at the first character that doesn't fit, so comparing `end` is what refuses
    // "12s" instead of reading it as 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

const char* const RaceArguments::Usage =
    R"(  --race SCHEDULE      the ladder race is open (the default), upcoming or closed
  --race-seconds S     ... and ends (open) or starts (upcoming) in S seconds
  --race-state STATE   every player's run starts as not-joined (the default), climbing, chest (a step prize to
                       take), chest-choice (a step prize to take or add to the final prize), top (the final prize
                       to claim), lost (a retry on offer), offers (insurance, checkpoint and multiplier on offer),
                       saved (insurance used) or checkpoint-used
  --race-tickets N     each player holds N tickets on first entering the race
  --race-match-seconds S  match making finds the bot after S seconds (default 2)
  --race-match-timeout ... or times out then
)";

bool RaceArguments::TakesValue(const std::string& name)
{
    return name == "--race" || name == "--race-seconds" || name == "--race-state" || name == "--race-tickets" ||
           name == "--race-match-seconds";
}

bool RaceArguments::IsFlag(const std::string& name)
{
    return name == "--race-match-timeout";
}

void RaceArguments::SetFlag(const std::string& name, RaceOptions& race)
{
    if (name == "--race-match-timeout")
        race.MatchTimesOut = true;
}

bool RaceArguments::Read(const std::string& name, const std::string& value, RaceOptions& race, std::string& error)
{
    bool good = true;
    if (name == "--race") {
        good = std::ranges::find(Schedules, value) != Schedules.end();
        // The text is stored even when it is refused, so `race` is of no use after a false return.
        race.Schedule = value;
    } else if (name == "--race-state") {
        good = std::ranges::find(States, value) != States.end();
        race.StartState = value;
    } else if (name == "--race-seconds") {
        good = ReadNumber(value, race.SecondsLeft) && race.SecondsLeft > 0;
    } else if (name == "--race-tickets") {
        // emplace makes Tickets present with 0 and hands out that slot to read into; a count of 0
        // is accepted.
        good = ReadNumber(value, race.Tickets.emplace()) && *race.Tickets >= 0;
    } else if (name == "--race-match-seconds") {
        // Read into a local first, so a refused value leaves Match alone. Fractions such as 1.5
        // fit.
        double seconds = 0;
        good = ReadNumber(value, seconds) && seconds >= 0;
        if (good)
            race.Match = Runtime::TimeSpan::FromSeconds(seconds);
    }
    if (!good)
        error = name + " does not take " + value;
    return good;
}

} // namespace Sandbox
