#pragma once

#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Remote/Game/TablePlayer.h"
#include "Core/View/Interface/Game/GiftViews.h"
#include "Core/View/Interface/IView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// What the chat panel asks of its controller.
class IChatListener : public virtual Object
{
public:
    virtual const std::vector<ChatMessageModel>& GetMessageList() const = 0;
    virtual std::vector<TablePlayerPtr> GetSpectators() const = 0;
    virtual void SendChatMessage(const std::string& message) = 0;
    virtual void OnCloseButtonPressed() = 0;
};

class IChatReportButtonClickListener : public virtual Object
{
public:
    virtual void OnReportButtonClicked(const ChatMessageModel& chatMessageModel) = 0;
};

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

namespace Quadrel::Core {

/// The bubble that shows a spectator's chat line for a few seconds; it shows and hides itself.
class IChatBubbleView : public virtual IView
{
public:
    /// Shows the line (laid out for a bubble, drawn as plain text) and restarts the bubble's time; `onRemoved` runs
    /// when the bubble goes.
    virtual void ShowBubble(const std::string& message, std::function<void()> onRemoved = {}) = 0;
    /// Where the spectators' gifts set off from: a slot named "-1" at the spectators' corner.
    virtual std::shared_ptr<IGiftPlacement> GiftPlacement() = 0;
};

} // namespace Quadrel::Core
