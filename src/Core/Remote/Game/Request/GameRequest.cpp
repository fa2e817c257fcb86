#include "Core/Remote/Game/Request/GameRequest.h"

#include "Core/Logging/Logger.h"

#include <cstdlib>

namespace Quadrel::Core {

namespace {
constexpr std::string_view CommandKey = "command";
}

GameRequest::GameRequest(int command)
{
    _parameters.Set(CommandKey, command);
}

int GameRequest::Command() const
{
    const Platform::JsonValue* command = _parameters.Find(CommandKey);
    return command ? static_cast<int>(command->AsInt64()) : 0;
}

std::vector<std::string> GameRequest::ParameterNames() const
{
    std::vector<std::string> names;
    for (const Platform::JsonMember& member : _parameters.AsObject()) {
        if (member.Name != CommandKey)
            names.push_back(member.Name);
    }
    return names;
}

std::string GameRequest::ToString(const std::set<std::string_view>& maskedKeys) const
{
    Platform::JsonValue masked = _parameters;
    for (const std::string_view key : maskedKeys) {
        if (masked.Find(key))
            masked.Set(key, std::string(MaskText));
    }
    return masked.ToString();
}

GameRequest GameRequest::Builder::Build()
{
    const int command = _gameRequest.Command();
    if (!GameRequestValidator::Validate(command, _gameRequest.ParameterNames()))
        Logger::Error("Game Request {0} missing or wrong parameters!", command);
    if (command < 0)
        _gameRequest.SetParameter(CommandKey, std::abs(command));
    return _gameRequest;
}

const std::map<int, std::vector<std::string_view>>& GameRequestValidator::CommandParameterPairs()
{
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
    };
    return pairs;
}

bool GameRequestValidator::Validate(int command, const std::vector<std::string>& names)
{
    const auto& pairs = CommandParameterPairs();
    const auto entry = pairs.find(command);
    if (entry == pairs.end())
        return true;
    return std::equal(names.begin(), names.end(), entry->second.begin(), entry->second.end());
}

const std::string& Ping::PingRequest()
{
    static const std::string text = "{\"command\":" + std::to_string(Command) + "}";
    return text;
}

} // namespace Quadrel::Core
