#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/View/Interface/Chat/IChatBubbleView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class GameChatMessages;
class IGiftAnimationController;

/// The key under which a table knows its spectators' bubble.
class ISpectatorChatBubble : public virtual Object
{};

/// Shows what spectators write in one shared bubble, since they have no seat to speak from. Lines of the table's
/// own are never shown there. The bubble's corner is also where the spectators' gifts set off.
class SpectatorBubbleController final : public BaseController<>, public ISpectatorChatBubble
{
public:
    SpectatorBubbleController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsWidget() const override { return true; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void OnMessageReceived(const ChatMessageModel& message);

    std::shared_ptr<GameChatMessages> _messages;
    std::shared_ptr<IGiftAnimationController> _gifts;
    std::shared_ptr<IChatBubbleView> _chatBubble;
};

} // namespace Quadrel::Core
