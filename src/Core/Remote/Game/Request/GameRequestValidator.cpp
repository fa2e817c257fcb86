/*
 * Checks that a request carries exactly the parameter names listed for its id, in the listed
 * order. Validate looks the id up in a fixed table and compares the two name lists; the values are
 * not looked at. The table is keyed by the signed id, so a negative variant has its own row.
 */
#include "Core/Remote/Game/Request/GameRequestValidator.h"

#include "Core/Remote/Game/MessageId.h"

#include <cstdlib>

namespace Quadrel::Core {

const std::map<int, std::vector<std::string_view>>& GameRequestValidator::CommandParameterPairs()
{
    // Built on the first call and shared by later ones, so the reference handed out stays valid.
    // The names are views of string literals and own no text. A parameter added to a request
    // listed here has to be added to its row too, at the same position.
    static const std::map<int, std::vector<std::string_view>> pairs{
        {MessageId::Authenticate,
         {"connectionType", "culture", "deviceId", "deviceToken", "deviceType", "email", "friendCount", "isFacebook",
          "name", "roster", "secret", "uid", "vers", "room", "dravex", "experiments"}},
        {MessageId::AcceptTableInvitation, {"friendUid"}},
        {MessageId::AddFriend, {"uid"}},
        {MessageId::ApproveFriend, {"uid"}},
        {MessageId::DenyFriend, {"uid", "deny"}},
        {MessageId::ChatMessage, {"text"}},
        {MessageId::CreateTable, {"name", "gameCost", "maxPlayerCount"}},
        {MessageId::VuredPlayNow, {"table_id"}},
        {MessageId::DrawTile, {"from"}},
        {MessageId::FetchUserProfile, {"uid"}},
        {MessageId::GameEnd, {"lastThrown", "hand"}},
        {MessageId::GetRoomData, {"room", "min", "max"}},
        {MessageId::GetTableData, {"game"}},
        {MessageId::SendGift, {"uid", "giftId"}},
        {MessageId::JoinFriendGame, {"friendUid"}},
        {MessageId::JoinGame, {"game", "autoJoin"}},
        {MessageId::JoinRoom, {"room", "min", "max"}},
        {MessageId::Legal, {"updateTOS", "updatePP", "from"}},
        {MessageId::RemoveFriend, {"uid"}},
        {MessageId::RoomInvitableUserListUpdate, {"room", "start", "count"}},
        {MessageId::Sit, {"pos"}},
        {MessageId::TableInviteUser, {"userToInvite"}},
        {MessageId::ThrowTile, {"token"}},
        {MessageId::UsersInRoom, {"room", "start", "count"}},
        {MessageId::PreviousWeekLeaderboard, {"type"}},
        {MessageId::WeeklyLeaderboard, {"type"}},
        {MessageId::VedozoMatchMake, {"groupVariant"}},
        {MessageId::GetChips, {"hardget"}},
        {MessageId::VedozoStart, {"paymentType"}},
        {MessageId::VedozoRetry, {"life", "paymentType"}},
        {MessageId::VedozoBuyOptions, {"option", "paymentType", "isMultiplePopup"}},
        {MessageId::VedozoBuyOptionsCancel, {"option"}},
        {MessageId::VedozoBuyOptionsCancelSeveral, {"options"}},
        {MessageId::VedozoMiniPrize, {"type"}},
        {MessageId::VedozoUserStatus, {"auth"}},
    };
    return pairs;
}

bool GameRequestValidator::Validate(int command, const std::vector<std::string>& names)
{
    const auto& pairs = CommandParameterPairs();
    const auto entry = pairs.find(command);
    // An id without a row passes with whatever names it has, so a new message is unchecked until
    // it gets one.
    if (entry == pairs.end())
        return true;
    // The four-iterator form also compares lengths, so a missing or an extra name fails. For
    // JoinRoom, room, min, max passes, while room, max, min and room, min both fail.
    return std::equal(names.begin(), names.end(), entry->second.begin(), entry->second.end());
}

} // namespace Quadrel::Core
