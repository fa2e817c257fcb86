/*
 * Translates the numeric states and causes of a slot into the names used in reports. Every
 * `MemberName` overload passes its own table to `Lookup`, which uses the enumerator's value as the
 * index. The tables must therefore follow the order of the enumerations in the header.
 */
#include "Packages/CorvaneAds/Managed/SlotStates.h"

#include <array>

namespace Corvane::Ads::Managed {
namespace {

template <class Enum, std::size_t Count>
std::string_view Lookup(Enum value, const std::array<std::string_view, Count>& names)
{
    // A negative value turns into a very large index, so the single comparison below covers both
    // ends.
    const auto index = static_cast<std::size_t>(value);
    return index < Count ? names[index] : std::string_view();
}

} // namespace

// The returned view points to a string literal and outlives the temporary table.
std::string_view MemberName(LoadStates value)
{
    return Lookup(value, std::array<std::string_view, 4>{"Idle", "Loading", "Ready", "Failed"});
}

std::string_view MemberName(DisplayStates value)
{
    // Value 4 gives "ReadyToRotate" and 8 gives an empty view. A new enumerator needs both a name
    // at its position and a larger count.
    return Lookup(value, std::array<std::string_view, 8>{"Idle", "Waiting", "Opening", "Displayed", "ReadyToRotate",
                                                         "RotationFailed", "DisplayedAd", "Hidden"});
}

std::string_view MemberName(RestartStates value)
{
    return Lookup(value, std::array<std::string_view, 3>{"Never", "Loading", "Complete"});
}

std::string_view MemberName(FailedLoadAdCauses value)
{
    return Lookup(value, std::array<std::string_view, 8>{
                             "Ad_Abandoned", "No_Select_Ads_Result", "Invalid_Select_Ads_Result", "Unfulfilled",
                             "Load_Line_Item_Failed", "Timeout", "Low_Memory", "Loading_Continued"});
}

std::string_view MemberName(FailedLoadLineItemCauses value)
{
    return Lookup(value, std::array<std::string_view, 7>{"Ad_Abandoned", "Load_Content_Timeout", "Invalid_Line_Item",
                                                         "Content_Unsupported", "Invalid_Content", "Provider_Failed",
                                                         "Load_Content_Failed"});
}

std::string_view MemberName(FailedAdCauses value)
{
    return Lookup(value, std::array<std::string_view, 7>{"Ad_Abandoned", "No_Ad", "Unfulfilled", "Load_Failed",
                                                         "Display_Failed", "Low_Memory", "Invalid_Url"});
}

std::string_view MemberName(DiscardCauses value)
{
    return Lookup(value, std::array<std::string_view, 2>{"Destroyed", "Precache_Expired"});
}

std::string_view MemberName(RotationStoppedCause value)
{
    return Lookup(value, std::array<std::string_view, 3>{"RotationIntervalZero", "RotationCap", "Disabled"});
}

} // namespace Corvane::Ads::Managed
