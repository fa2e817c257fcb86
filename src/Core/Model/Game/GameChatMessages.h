#pragma once

#include "Core/Model/Game/ChatMessageModel.h"
#include "Core/Utils/IContextClearable.h"
#include "Runtime/Event.h"

#include <vector>

namespace Quadrel::Core {

/// The chat of the current table, in arrival order. It is forgotten on every switch of screen context; those who
/// listen stay registered.
class GameChatMessages : public IContextClearable
{
public:
    /// Keeps the line, then tells the listeners.
    void AddMessage(ChatMessageModel message);
    const std::vector<ChatMessageModel>& GetMessages() const { return _messages; }
    void ContextClear() override { _messages.clear(); }

    Event<const ChatMessageModel&> OnMessageReceived;

private:
    std::vector<ChatMessageModel> _messages;
};

} // namespace Quadrel::Core
