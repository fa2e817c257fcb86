/*
 * Stores chat lines and hands listeners a reference into the list, good only until the next line
 * is added or the list is cleared.
 */
#include "Core/Model/Game/GameChatMessages.h"

#include "Core/Model/Game/ChatMessageModel.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

void GameChatMessages::AddMessage(ChatMessageModel message)
{
    _messages.push_back(std::move(message));
    OnMessageReceived.Raise(_messages.back());
}

} // namespace Quadrel::Core
