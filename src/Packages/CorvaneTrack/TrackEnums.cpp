/*
 * Turns the tracking enumerations into the strings sent for them and reads a gender back from
 * text. A `StringValue` overload keeps its own constant table and passes it, with the numeric
 * value of the enumerator, to one shared template that checks the range and reports a failure. The
 * number is the index, so the order of a table has to follow the numbering of its enumeration.
 */
#include "Packages/CorvaneTrack/TrackEnums.h"

#include "Packages/CorvaneTrack/TrackTypes.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"

#include <array>

namespace Corvane::Services::Track {

namespace {

// N is deduced from the table, so the upper bound follows when a string is added or removed.
template <std::size_t N>
std::string WireString(const std::array<std::string_view, N>& names, int value, std::string_view failure)
{
    // With the three genders, 2 gives "unknown" and 3 falls through to the failure.
    if (value >= 0 && static_cast<std::size_t>(value) < N)
        return std::string(names[static_cast<std::size_t>(value)]);
    // The condition is constantly false: the call is there to report the message with the value,
    // and the caller then gets an empty string.
    static_cast<void>(Core::Preconditions::True(false, failure, value));
    return {};
}

} // namespace

std::string TrackEnums::StringValue(PerfMetric value)
{
    static constexpr std::array<std::string_view, 9> names = {"api",     "fps",  "bandwidth", "mem_usage", "transition",
                                                              "request", "load", "error",     "timing"};
    return WireString(names, static_cast<int>(value), "perf metric not defined: {0}");
}

std::string TrackEnums::StringValue(NumFriendsMetric value)
{
    static constexpr std::array<std::string_view, 4> names = {"num_neighbor", "num_sn_friends", "num_friends_with_app",
                                                              "num_non_friend_neighbors"};
    return WireString(names, static_cast<int>(value), "num friends metric not defined: {0}");
}

std::string TrackEnums::StringValue(AppFriendAction value)
{
    static constexpr std::array<std::string_view, 2> names = {"add", "remove"};
    return WireString(names, static_cast<int>(value), "app friend action not defined: {0}");
}

std::string TrackEnums::StringValue(Gender value)
{
    static constexpr std::array<std::string_view, 3> names = {"male", "female", "unknown"};
    return WireString(names, static_cast<int>(value), "gender not defined: {0}");
}

std::string TrackEnums::StringValue(GoodsType value)
{
    static constexpr std::array<std::string_view, 2> names = {"consumable", "durable"};
    return WireString(names, static_cast<int>(value), "goods type not defined: {0}");
}

std::string TrackEnums::StringValue(GoodsSubtype value)
{
    // The second entry is the text "null", four letters, not an absent value.
    static constexpr std::array<std::string_view, 2> names = {"perpetual", "null"};
    return WireString(names, static_cast<int>(value), "goods subtype not defined: {0}");
}

std::string TrackEnums::StringValue(Provider value)
{
    static constexpr std::array<std::string_view, 11> names = {"android",        "att",    "fb_credits", "game_card",
                                                               "global_collect", "itunes", "offerpal",   "paymentech",
                                                               "paypal_eco",     "sprint", "tmobile"};
    return WireString(names, static_cast<int>(value), "provider not defined: {0}");
}

Gender TrackEnums::StringToGender(std::string_view text)
{
    if (Runtime::EqualsIgnoreCase(text, "male"))
        return Gender::Male;
    if (Runtime::EqualsIgnoreCase(text, "female"))
        return Gender::Female;
    // The text "unknown" ends here too, so the three strings of the gender table convert back to
    // their own values.
    return Gender::Unknown;
}

} // namespace Corvane::Services::Track
