#include "Core/Controller/Concrete/Game/Chat/SpectatorBubbleController.h"

#include "Core/Model/Game/GameChatMessages.h"
#include "Core/ServiceLocating/IServiceLocator.h"

namespace Quadrel::Core {

SpectatorBubbleController::SpectatorBubbleController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                     Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _messages(serviceLocator->Get<GameChatMessages>())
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
    if (_messages)
        _messages->OnMessageReceived.Add(this, &SpectatorBubbleController::OnMessageReceived);
}

void SpectatorBubbleController::OnViewUnloadStarted()
{
    if (_messages)
        _messages->OnMessageReceived.RemoveAll(this);
    _chatBubble.reset();
}

void SpectatorBubbleController::OnMessageReceived(const ChatMessageModel& message)
{
    if (_chatBubble && message.SenderPosition < 0 && !message.IsSystemMessage)
        _chatBubble->ShowBubble(message.Content);
}

} // namespace Quadrel::Core
