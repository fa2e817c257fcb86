#pragma once

#include "Core/Model/Game/ChatMessageModel.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/View/Interface/Chat/IChatListener.h"
#include "Core/View/Interface/Chat/IChatReportButtonClickListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <functional>

namespace Quadrel::Core {

/// The table chat: a panel that slides in from the right with the table's lines and ready-made phrases, and a
/// second tab with the spectators. Names and lines from the server are drawn literally.
class IChatView : public virtual IView
{
public:
    virtual void OnMessageReceived(const ChatMessageModel& model) = 0;
    /// Reloads the spectator list from the listener.
    virtual void OnSpectatorUpdated() = 0;
    virtual void SetListener(Handle<IChatListener> listener, Handle<IChatReportButtonClickListener> clickListener) = 0;
    virtual void SetOnSpectatorSelectedAction(std::function<void(std::int64_t)> onSpectatorSelected) = 0;
    /// Slides the panel in or out.
    virtual void SetActive(bool isActive) = 0;
    virtual void SetSpectatorSectionActive(bool isActive) = 0;
};

} // namespace Quadrel::Core
