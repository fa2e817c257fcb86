/*
 * Handles the reply to a lobby entry in a fixed order: check the message, store the run, store the
 * race, then track the join click. A failed check ends the handling before the next step, so the
 * event is not sent for an entry that was not applied.
 */
#include "Core/Remote/Game/Response/VedozoEnterResponseCommand.h"

#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/Response/VedozoRun.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Tracking/ITrackService.h"

namespace Quadrel::Core {

VedozoEnterResponseCommand::VedozoEnterResponseCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service")),
    _tracking(OptionalService<ITrackService>(locator)), _user(RequireService<UserModel>(locator, "the user model"))
{}

void VedozoEnterResponseCommand::ExecuteCommand(VedozoEnterResponse& reply)
{
    if (reply.ErrorCode != ResultCode::Ok)
        return;
    // Tested ahead of the run so that a raceless entry is dropped whole.
    if (!reply.VedozoData) {
        Logger::Warn("[VedozoEnterResponseCommand]::ExecuteCommand the entry lacks the race; it is ignored");
        return;
    }
    if (!ApplyVedozoUserData(*_vedozo, reply.VedozoUser))
        return;
    _vedozo->SetVedozoData(*reply.VedozoData);
    // Skipped without a tracking service. Moving it above the two setters would report the state
    // from before this entry.
    if (_tracking)
        _tracking->Track({.Counter = std::string(VedozoTrackingCounter),
                          .Kingdom = "join_click",
                          .Phylum = _vedozo->HasUserJoinedVedozoRace() ? "continue" : "join",
                          .Class = std::to_string(_vedozo->RemainingTime()),
                          .Family = _vedozo->VedozoJoinFamily().value_or(""),
                          .Genus = _user->Genus(),
                          .Value = 0,
                          .Attribute = _vedozo->GetTrackingAttribute()});
}

} // namespace Quadrel::Core
