#pragma once

#include <string>
#include <string_view>

namespace Quadrel::Core {

/// The wire text of a game-server message: "command" set to `id` first, then the members of the JSON object
/// `object`, as the server or the client writes them.
inline std::string MessageText(int id, std::string_view object = "{}")
{
    std::string text = "{\"command\":" + std::to_string(id);
    const std::string_view members = object.substr(1);
    if (members != "}")
        text += ',';
    text += members;
    return text;
}

} // namespace Quadrel::Core
