/*
 * Defines the states and failure causes of a slot as enumerations, with one overload set that
 * gives their names. The values run from 0 without gaps, because the name lookup uses them as
 * array indexes; renumbering or inserting a member means changing its name table too.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane::Ads::Managed {

// The states of a slot controller and the causes it reports.

enum class LoadStates : std::int32_t { Idle = 0, Loading = 1, Ready = 2, Failed = 3 };
enum class DisplayStates : std::int32_t {
    Idle = 0,
    Waiting = 1,
    Opening = 2,
    Displayed = 3,
    ReadyToRotate = 4,
    RotationFailed = 5,
    DisplayedAd = 6,
    Hidden = 7
};
enum class RestartStates : std::int32_t { Never = 0, Loading = 1, Complete = 2 };
// Causes that share a name with `FailedAdCauses` have other numbers there: Unfulfilled is 3 here
// and 2 there, Low_Memory 6 and 5. Convert by name, not by cast.
enum class FailedLoadAdCauses : std::int32_t {
    Ad_Abandoned = 0,
    No_Select_Ads_Result = 1,
    Invalid_Select_Ads_Result = 2,
    Unfulfilled = 3,
    Load_Line_Item_Failed = 4,
    Timeout = 5,
    Low_Memory = 6,
    Loading_Continued = 7
};
enum class FailedLoadLineItemCauses : std::int32_t {
    Ad_Abandoned = 0,
    Load_Content_Timeout = 1,
    Invalid_Line_Item = 2,
    Content_Unsupported = 3,
    Invalid_Content = 4,
    Provider_Failed = 5,
    Load_Content_Failed = 6
};
enum class FailedAdCauses : std::int32_t {
    Ad_Abandoned = 0,
    No_Ad = 1,
    Unfulfilled = 2,
    Load_Failed = 3,
    Display_Failed = 4,
    Low_Memory = 5,
    Invalid_Url = 6
};
enum class DiscardCauses : std::int32_t { Destroyed = 0, Precache_Expired = 1 };
enum class RotationStoppedCause : std::int32_t { RotationIntervalZero = 0, RotationCap = 1, Disabled = 2 };

/// The member names as they are reported; empty for a value outside the enumeration.
std::string_view MemberName(LoadStates value);
// The argument's type selects the table, so a plain integer must first be cast to the right
// enumeration.
std::string_view MemberName(DisplayStates value);
std::string_view MemberName(RestartStates value);
std::string_view MemberName(FailedLoadAdCauses value);
std::string_view MemberName(FailedLoadLineItemCauses value);
std::string_view MemberName(FailedAdCauses value);
std::string_view MemberName(DiscardCauses value);
std::string_view MemberName(RotationStoppedCause value);

} // namespace Corvane::Ads::Managed
