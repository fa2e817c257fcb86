/*
 * Applies the server's friend messages to the friends manager: the whole list, a presence change,
 * an incoming request, the answer to a request and a removal. Each command looks up its services
 * once, in its constructor, and then checks the reply before it changes anything. The manager
 * holds the shared state, so a reply that fails its checks leaves the friends as they were.
 * Requests and answers are also compared with the user's own id, since the same message type
 * serves both sides of a friendship.
 */
#include "Core/Remote/Game/Response/FriendsCommands.h"

#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Utils/Util.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

namespace {

// True when each entry's chips are a string that parses as a 64-bit integer: "1500" passes, "abc"
// fails, and so does a value that is not a string. One bad entry fails the whole map; an empty map
// passes.
bool ChipsRead(const OrderedMap<std::string, FriendResponseEntry>& entries)
{
    for (const auto& [key, entry] : entries) {
        // The type test comes first, so AsString is reached for strings alone.
        if (!entry.Chips.IsString() || !Runtime::ParseInt64(entry.Chips.AsString()))
            return false;
    }
    return true;
}

} // namespace

// Builds a new model for each entry and takes the id from the record, not from the map's key.
// Absent halves are skipped here, although FriendsListResponseCommand already turns such a roster
// away.
FriendList ToFriendModels(const FriendResponseEntryContainer& roster, const IFacebookService* pictures)
{
    FriendList list;
    const auto add = [&](const OrderedMap<std::string, FriendResponseEntry>& entries, bool online) {
        for (const auto& [key, entry] : entries) {
            auto model = std::make_shared<FriendModel>();
            model->UserId = entry.Uid;
            model->Chips = entry.ChipsAmount();
            model->FType = entry.FType;
            model->Level = entry.Level;
            model->Name = entry.Name.value_or("");
            model->LastSeen = entry.LastSeen.value_or("");
            model->LastSeenInMilliseconds = entry.LastSeenTime;
            if (pictures)
                model->FacebookImageUrl =
                    pictures->GetProfilePictureUrl(std::to_string(entry.Uid), SeatPictureSize, SeatPictureSize);
            // An offline entry's own status number is ignored.
            model->FriendStatus = online ? static_cast<FriendStatus>(entry.Status) : FriendStatus::Offline;
            list.push_back(std::move(model));
        }
    };
    if (roster.Online)
        add(*roster.Online, true);
    if (roster.Offline)
        add(*roster.Offline, false);
    return list;
}

// The picture service is optional; without it friends are listed with no picture URL set.
FriendsListResponseCommand::FriendsListResponseCommand(const ServiceLocatorPtr& locator) :
    _friends(RequireService<IFriendsManager>(locator, "the friends manager")),
    _pictures(OptionalService<IFacebookService>(locator))
{}

void FriendsListResponseCommand::ExecuteCommand(FriendsListResponse& reply)
{
    const auto& roster = reply.FriendResponseEntryList;
    // The order matters: each test guards the dereference in the next ones. Two halves that are
    // present but empty pass, and the friend list is then replaced by an empty one.
    if (!roster || !roster->Online || !roster->Offline || !ChipsRead(*roster->Online) || !ChipsRead(*roster->Offline)) {
        Logger::Warn("[FriendsListResponseCommand]::ExecuteCommand the friend list is incomplete; it stays as it was");
        return;
    }
    _friends->SetFriends(ToFriendModels(*roster, _pictures.get()));
}

FriendStatusResponseCommand::FriendStatusResponseCommand(const ServiceLocatorPtr& locator) :
    _friends(RequireService<IFriendsManager>(locator, "the friends manager"))
{}

void FriendStatusResponseCommand::ExecuteCommand(FriendStatusResponse& reply)
{
    _friends->UpdateFriendStatus(reply.UId, static_cast<FriendStatus>(reply.Status));
}

// Settings and pictures may be missing, so both pointers are tested before use; the friends
// manager and the user model are used untested.
AddFriendResponseCommand::AddFriendResponseCommand(const ServiceLocatorPtr& locator) :
    _settings(OptionalService<SettingsModel>(locator)),
    _friends(RequireService<IFriendsManager>(locator, "the friends manager")),
    _pictures(OptionalService<IFacebookService>(locator)), _user(RequireService<UserModel>(locator, "the user model"))
{}

void AddFriendResponseCommand::ExecuteCommand(AddFriendResponse& reply)
{
    if (reply.ErrorCode != ServerError::Ok) {
        Logger::Info("Friend Request Failed");
        return;
    }
    // A reply whose target is someone else is logged and goes no further, so the user's own
    // outgoing request never lands in the incoming queue.
    if (!IsSameUser(_user->UserId, reply.TargetUid)) {
        Logger::Info("Friend Request {0}", reply.TargetUid);
        return;
    }
    Logger::Info("Friend Request to me by {0}", reply.SourceUid);
    const std::string sourceId = std::to_string(reply.SourceUid);
    // The block list is asked by text id, hence the conversion above; the same text serves the
    // picture lookup.
    if (_friends->IsBlockedUser(sourceId)) {
        Logger::Info("Friend Requested Notification Prevented because user is blocked!");
        return;
    }
    // With no settings model, requests count as switched on.
    if (_settings && !_settings->IsFriendRequestActive)
        return;
    // Just the fields the reply carries are filled in; level, presence and last-seen keep the
    // model's defaults.
    auto request = std::make_shared<FriendModel>();
    request->UserId = reply.SourceUid;
    request->Name = reply.SourceName.value_or("");
    request->Chips = reply.SourceChips;
    if (_pictures)
        request->FacebookImageUrl = _pictures->GetProfilePictureUrl(sourceId, SeatPictureSize, SeatPictureSize);
    _friends->AddIncomingFriendRequest(std::move(request));
}

ApproveFriendResponseCommand::ApproveFriendResponseCommand(const ServiceLocatorPtr& locator) :
    _friends(RequireService<IFriendsManager>(locator, "the friends manager")),
    _user(RequireService<UserModel>(locator, "the user model")), _popups(OptionalService<IBasicPopupManager>(locator))
{}

// Handles both sides of an answer. The reply's Uid is the one who answered, so comparing it with
// the user's id tells whether the user gave the answer or received it. A failed reply changes
// nothing and shows no popup.
void ApproveFriendResponseCommand::ExecuteCommand(ApproveFriendResponse& reply)
{
    if (reply.ErrorCode != ServerError::Ok)
        return;
    const std::string name = reply.Name.value_or("");
    if (IsSameUser(_user->UserId, reply.Uid)) {
        if (reply.IsDenied) {
            Logger::Info("Friend request denied by me");
        } else {
            // Here reply.Uid is the user's own id, so the new friend's id has to come from the
            // manager. If user 7 approves user 12, the reply says 7 and the waiting id supplies
            // 12.
            _friends->AddFriend(_friends->CurrentWaitingFriendUid());
            Logger::Info("Friend request approved by me");
        }
        return;
    }
    if (reply.IsDenied) {
        Logger::Info("My friend request denied");
        ShowFriendRequestDeniedPopup(name);
    } else {
        Logger::Info("My friend request approved");
        // On the asking side the one who answered is the new friend: user 12, receiving a reply
        // with Uid 7, adds 7.
        _friends->AddFriend(reply.Uid);
        ShowFriendRequestApprovedPopup(name);
    }
}

// Does nothing without a popup manager; the friend has been added by then, so the approval itself
// does not depend on the popup.
void ApproveFriendResponseCommand::ShowFriendRequestApprovedPopup(const std::string& name) const
{
    if (_popups)
        _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                      .SetMessage(Util::LocalizedFormat("friend_request_approved", name))
                                      .SetRightButton({.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                                      .WithOnTop()
                                      .Build(),
                                  false);
}

// Differs from the approval popup in its text and in its button, Close instead of Check.
void ApproveFriendResponseCommand::ShowFriendRequestDeniedPopup(const std::string& name) const
{
    if (_popups)
        _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                      .SetMessage(Util::LocalizedFormat("friend_request_denied", name))
                                      .SetRightButton({.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                                      .WithOnTop()
                                      .Build(),
                                  false);
}

RemoveFriendResponseCommand::RemoveFriendResponseCommand(const ServiceLocatorPtr& locator) :
    _friends(RequireService<IFriendsManager>(locator, "the friends manager"))
{}

void RemoveFriendResponseCommand::ExecuteCommand(RemoveFriendResponse& reply)
{
    // A refused removal keeps the friend in the list.
    if (reply.ErrorCode == ServerError::Ok)
        _friends->RemoveFriend(reply.Uid);
}

} // namespace Quadrel::Core
