/*
 * Runs a first-in, first-out queue: the event carries no text, so a listener fetches it with
 * GetCurrentMessage, which also removes it.
 */
#include "Core/Model/Game/InfoBarModel.h"

namespace Quadrel::Core {

void InfoBarModel::AddMessage(std::string message)
{
    _messages.push_back(std::move(message));
    OnMessageShow.Raise();
}

std::string InfoBarModel::GetCurrentMessage()
{
    if (_messages.empty())
        return {};
    std::string message = std::move(_messages.front());
    _messages.pop_front();
    return message;
}

} // namespace Quadrel::Core
