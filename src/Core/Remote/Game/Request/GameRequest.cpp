/*
 * Builds one game-server message as a JSON object and writes it out for the wire or, masked, for
 * the log. The id goes in at construction, the builder appends the parameters behind it, and Build
 * checks their names before it makes a negative id positive.
 */
#include "Core/Remote/Game/Request/GameRequest.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/Game/Request/GameRequestValidator.h"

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
        // Only keys already present are masked: Set would append an absent one, and the log would
        // show a parameter the message does not carry.
        if (masked.Find(key))
            masked.Set(key, std::string(MaskText));
    }
    return masked.ToString();
}

GameRequest GameRequest::Builder::Build()
{
    // The signed id must be checked before its sign is dropped: -1028 has to carry uid and deny,
    // while 1028 carries uid alone.
    const int command = _gameRequest.Command();
    if (!GameRequestValidator::Validate(command, _gameRequest.ParameterNames()))
        Logger::Error("Game Request {0} missing or wrong parameters!", command);
    if (command < 0)
        _gameRequest.SetParameter(CommandKey, std::abs(command));
    return _gameRequest;
}

} // namespace Quadrel::Core
