#pragma once

#include "Core/Utils/PlayerColor.h"

#include <optional>
#include <string>

namespace Quadrel::Core {

/// One line of the table chat.
struct ChatMessageModel
{
    static constexpr std::string_view SystemSenderTerm = "chat_system_message";

    /// The sender's decimal user id; absent for a line of the table's own.
    std::optional<std::string> SenderId;
    std::string SenderName;
    /// The sender's seat; -1 for a spectator and for the table's own lines.
    int SenderPosition = -1;
    std::string Content;
    bool IsSystemMessage = false;
    PlayerColor Color = PlayerColor::White;
    /// The server's id of the line, sent back when the line is reported.
    std::string MessageUniqueId;
    bool IsMine = false;

    /// A line that the client writes itself, under the table's translated name.
    static ChatMessageModel CreateSystemMessage(std::string content);
};

} // namespace Quadrel::Core
