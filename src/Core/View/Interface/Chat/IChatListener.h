/*
 * Works both ways: the chat panel pulls its lines and spectators from here and pushes messages and
 * the close press back.
 */
#pragma once

#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Remote/Game/TablePlayer.h"
#include "Runtime/Object.h"

#include <string>
#include <vector>

namespace Quadrel::Core {

/// What the chat panel asks of its controller.
class IChatListener : public virtual Object
{
public:
    // Returned by reference, so the list must outlive the caller's use of it; the spectators come
    // by value.
    virtual const std::vector<ChatMessageModel>& GetMessageList() const = 0;
    virtual std::vector<TablePlayerPtr> GetSpectators() const = 0;
    virtual void SendChatMessage(const std::string& message) = 0;
    virtual void OnCloseButtonPressed() = 0;
};

} // namespace Quadrel::Core
