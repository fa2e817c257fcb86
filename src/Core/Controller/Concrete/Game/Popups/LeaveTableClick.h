#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Tracking/ITrackService.h"

#include <string_view>

namespace Quadrel::Core {

/// The analytics click of a leave button on a table popup; `moment` says which popup ("before_game", "end_game").
inline void TrackLeaveTableClick(ITrackService* tracking, const ActiveGameModel& game, const UserModel* user,
                                 std::string_view moment)
{
    if (!tracking)
        return;
    AnalyticsEvent event;
    event.Counter = "click";
    event.Kingdom = game.Source();
    event.Phylum = "leave_table";
    event.Class = std::string(moment);
    event.Genus = user ? user->Genus() : std::string();
    tracking->Track(std::move(event));
}

} // namespace Quadrel::Core
