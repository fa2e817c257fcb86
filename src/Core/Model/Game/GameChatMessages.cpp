#include "Core/Model/Game/GameChatMessages.h"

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

void GameChatMessages::AddMessage(ChatMessageModel message)
{
    _messages.push_back(std::move(message));
    OnMessageReceived.Raise(_messages.back());
}

} // namespace Quadrel::Core
