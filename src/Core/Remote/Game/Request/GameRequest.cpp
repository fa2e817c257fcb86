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
        {1000,
         {"connectionType", "culture", "deviceId", "deviceToken", "deviceType", "email", "friendCount", "isFacebook",
          "name", "roster", "secret", "uid", "vers", "room", "dravex", "experiments"}},
        {1045, {"friendUid"}},
        {1027, {"uid"}},
        {1028, {"uid"}},
        {-1028, {"uid", "deny"}},
        {2004, {"text"}},
        {1004, {"name", "gameCost", "maxPlayerCount"}},
        {5004, {"table_id"}},
        {2002, {"from"}},
        {1040, {"uid"}},
        {2007, {"lastThrown", "hand"}},
        {1005, {"room", "min", "max"}},
        {1006, {"game"}},
        {1033, {"uid", "giftId"}},
        {1003, {"friendUid"}},
        {1002, {"game", "autoJoin"}},
        {1001, {"room", "min", "max"}},
        {9000, {"updateTOS", "updatePP", "from"}},
        {1029, {"uid"}},
        {1042, {"room", "start", "count"}},
        {1019, {"pos"}},
        {1043, {"userToInvite"}},
        {2003, {"token"}},
        {1038, {"room", "start", "count"}},
        {1060, {"type"}},
        {1050, {"type"}},
        {4104, {"groupVariant"}},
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
