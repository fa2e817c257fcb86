/*
 * Builds the table's own chat lines, which carry no sender id and are not marked as the local
 * player's, since those fields keep their defaults.
 */
#include "Core/Model/Game/ChatMessageModel.h"

#include "Core/Utils/Util.h"

namespace Quadrel::Core {

ChatMessageModel ChatMessageModel::CreateSystemMessage(std::string content)
{
    ChatMessageModel message;
    message.SenderName = Util::Localized(SystemSenderTerm);
    message.SenderPosition = -1;
    message.Color = PlayerColor::LightGray;
    message.IsSystemMessage = true;
    message.Content = std::move(content);
    return message;
}

} // namespace Quadrel::Core
