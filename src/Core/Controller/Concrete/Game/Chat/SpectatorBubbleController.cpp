/*
 * Shows chat lines written by spectators in one shared bubble and offers the bubble's corner as a
 * starting place for gifts. Loading the view registers its gift placement and starts listening to
 * the message store; unloading drops the view, and without it a message shows nothing. The message
 * store and the gift controller are both optional, and either works without the other.
 */
#include "Core/Controller/Concrete/Game/Chat/SpectatorBubbleController.h"

#include "Core/Controller/Concrete/Gift/GiftAnimationController.h"
#include "Core/Controller/Concrete/Gift/IGiftAnimationController.h"
#include "Core/Model/Game/ChatMessageModel.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

SpectatorBubbleController::SpectatorBubbleController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                     Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _messages(serviceLocator->Get<GameChatMessages>()),
    _gifts(serviceLocator->Get<IGiftAnimationController>())
{
    ViewName = Core::ViewName::SpectatorBubble;
}

Task<std::optional<ViewData>> SpectatorBubbleController::LoadView()
{
    co_return co_await ViewGenerator->GetViewFromMiddle<IChatBubbleView>(Core::ViewName::SpectatorBubble, 2);
}

void SpectatorBubbleController::OnViewLoaded()
{
    _chatBubble = ViewAs<IChatBubbleView>();
    // Gifts that spectators send set off from their corner.
    if (const auto placement = _chatBubble ? _chatBubble->GiftPlacement() : nullptr; placement && _gifts) {
        _gifts->SetGiftPlacement(placement);
        _gifts->AddGiftPlacement(placement);
    }
    if (_messages)
        WhileLoaded.Add(_messages->OnMessageReceived, this, &SpectatorBubbleController::OnMessageReceived);
}

void SpectatorBubbleController::OnViewUnloadStarted()
{
    _chatBubble.reset();
}

void SpectatorBubbleController::OnMessageReceived(const ChatMessageModel& message)
{
    // A negative position marks a sender without a seat. A line from position 2 is left out, and
    // so is a system line even when its position is -1.
    if (_chatBubble && message.SenderPosition < 0 && !message.IsSystemMessage)
        _chatBubble->ShowBubble(message.Content);
}

} // namespace Quadrel::Core
