/*
 * Replaces the user's friend list with the roster of a server reply, all or nothing. The whole
 * roster is checked first, then converted by ToFriendModels and handed to the friends manager in
 * one call, so no half-read list gets through.
 */
#include "Core/Remote/Game/Response/FriendsListResponseCommand.h"

#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/Response/FriendRoster.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Friends/FriendModels.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

namespace {

// Rejects the map at the first entry whose chips are not a string holding a 64-bit integer; an
// empty map passes.
bool ChipsRead(const OrderedMap<std::string, FriendResponseEntry>& entries)
{
    for (const auto& [key, entry] : entries) {
        if (!entry.Chips.IsString() || !Runtime::ParseInt64(entry.Chips.AsString()))
            return false;
    }
    return true;
}

} // namespace

FriendsListResponseCommand::FriendsListResponseCommand(const ServiceLocatorPtr& locator) :
    _friends(RequireService<IFriendsManager>(locator, "the friends manager")),
    _pictures(OptionalService<IFacebookService>(locator))
{}

void FriendsListResponseCommand::ExecuteCommand(FriendsListResponse& reply)
{
    const auto& roster = reply.FriendResponseEntryList;
    // Presence is tested before the halves are dereferenced. Empty halves are valid and result in
    // an empty friend list.
    if (!roster || !roster->Online || !roster->Offline || !ChipsRead(*roster->Online) || !ChipsRead(*roster->Offline)) {
        Logger::Warn("[FriendsListResponseCommand]::ExecuteCommand the friend list is incomplete; it stays as it was");
        return;
    }
    // The picture service may be null here, which ToFriendModels accepts.
    _friends->SetFriends(ToFriendModels(*roster, _pictures.get()));
}

} // namespace Quadrel::Core
