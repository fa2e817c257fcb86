/*
 * Turns the friend roster of a server reply into the client's friend models, one fresh model per
 * entry, collected in a single list. One lambda serves both halves of the roster and is told which
 * half it is reading.
 */
#include "Core/Remote/Game/Response/FriendRoster.h"

#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Utils/Util.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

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
            // Without a picture service the URL keeps its default and the friend is still listed.
            if (pictures)
                model->FacebookImageUrl =
                    pictures->GetProfilePictureUrl(std::to_string(entry.Uid), SeatPictureSize, SeatPictureSize);
            // The status number counts for the online half alone; an entry of the offline half
            // becomes Offline whatever number it carries.
            model->FriendStatus = online ? static_cast<FriendStatus>(entry.Status) : FriendStatus::Offline;
            list.push_back(std::move(model));
        }
    };
    // Either half may be absent and is then skipped. Two online and three offline entries give
    // five models, the online pair first.
    if (roster.Online)
        add(*roster.Online, true);
    if (roster.Offline)
        add(*roster.Offline, false);
    return list;
}

} // namespace Quadrel::Core
