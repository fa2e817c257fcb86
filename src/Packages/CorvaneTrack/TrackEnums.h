#pragma once

#include "Packages/CorvaneTrack/TrackTypes.h"

#include <string>
#include <string_view>

namespace Corvane::Services::Track {

/// The wire strings of the tracking enumerations. A value outside its list fails a precondition and gives "".
struct TrackEnums
{
    static std::string StringValue(PerfMetric value);
    static std::string StringValue(NumFriendsMetric value);
    static std::string StringValue(AppFriendAction value);
    static std::string StringValue(Gender value);
    static std::string StringValue(GoodsType value);
    static std::string StringValue(GoodsSubtype value);
    static std::string StringValue(Provider value);
    /// "male" and "female" in any letter case; `Unknown` for anything else.
    static Gender StringToGender(std::string_view text);
};

} // namespace Corvane::Services::Track
