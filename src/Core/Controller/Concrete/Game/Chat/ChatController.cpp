/*
 * Runs a table's chat panel between its view, the shared message store and the request service. A
 * line the player sends goes out as a request only; it appears when the message store announces
 * it. Events are followed from the loading of the view until its unloading, and the view pointer
 * is null outside that span, so the handlers check it. Spectator clicks and reports both go
 * through the one profile opener.
 */
#include "Core/Controller/Concrete/Game/Chat/ChatController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Profile/ProfileOpener.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/ChatMessageModel.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

ChatController::ChatController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _messages(serviceLocator->Get<GameChatMessages>()),
    _game(serviceLocator->Get<ActiveGameModel>()), _requests(serviceLocator->Get<IRequestService>()),
    _profileOpener(New<ProfileOpener>(*serviceLocator, Context))
{
    // Qualified because the member of the same name hides the enum here.
    ViewName = Core::ViewName::ChatView;
}

ChatController::~ChatController() = default;

Task<std::optional<ViewData>> ChatController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromMiddle<IChatView>(Core::ViewName::ChatView, 1);
    if (const auto view = As<IChatView>(data.View.Lock()))
        view->SetListener(Handle<IChatListener>(this), Handle<IChatReportButtonClickListener>(this));
    co_return data;
}

void ChatController::OnViewLoaded()
{
    _chatView = ViewAs<IChatView>();
    if (!_chatView)
        return;
    // Brings the spectator list up to date with joins and departures from before the handlers
    // below were added.
    _chatView->OnSpectatorUpdated();
    _chatView->SetOnSpectatorSelectedAction(
        Weak(this, [this](std::int64_t uid) { _profileOpener->Open(uid, ProfileTab::Statics); }));
    // The tournament's tables have no spectators to show.
    _chatView->SetSpectatorSectionActive(!_game || _game->GameType != ActiveGameModel::GameMode::Vedozo);
    if (_game) {
        WhileLoaded.Add(_game->OnPlayerJoined, this, &ChatController::OnSpectatorsChanged);
        WhileLoaded.Add(_game->OnPlayerLeft, this, &ChatController::OnSpectatorsChanged);
        // This is a single slot that is assigned, not an event that is added to, so unloading has
        // to clear it by hand. The watch makes a call after this controller's end return an empty
        // log instead of reaching a destroyed object.
        _game->OnChatRequested = [lifetime = Watch(), this] { return lifetime.lock() ? ChatLog() : std::string(); };
    }
    if (_messages)
        WhileLoaded.Add(_messages->OnMessageReceived, this, &ChatController::OnMessageReceived);
}

void ChatController::OnViewShown()
{
    BaseController::OnViewShown();
    if (_chatView)
        _chatView->SetActive(true);
}

Task<> ChatController::Hide()
{
    if (_chatView)
        _chatView->SetActive(false);
    return BaseController::Hide();
}

void ChatController::OnViewUnloadStarted()
{
    if (_game) {
        _game->OnChatRequested = nullptr;
    }
    _chatView.reset();
}

const std::vector<ChatMessageModel>& ChatController::GetMessageList() const
{
    // The result is a reference, so an empty member has to stand in when there is no message
    // store; a temporary would dangle.
    return _messages ? _messages->GetMessages() : _noMessages;
}

std::vector<TablePlayerPtr> ChatController::GetSpectators() const
{
    return _game ? _game->GetSpectators() : std::vector<TablePlayerPtr>{};
}

void ChatController::SendChatMessage(const std::string& message)
{
    if (_requests)
        _requests->SendChatMessage(message);
}

void ChatController::OnReportButtonClicked(const ChatMessageModel& chatMessageModel)
{
    // While a profile is already on its way a further press does nothing, and is not logged
    // either.
    if (_profileOpener->IsOpening())
        return;
    Logger::Info("[ChatController]::OnReportButtonClicked userId: {0}, messageId: {1}",
                 chatMessageModel.SenderId.value_or(std::string()), chatMessageModel.MessageUniqueId);
    // The sender's id is text that may be missing or not a number. Either way there is no profile
    // to open, and the report ends here.
    const std::optional<std::int64_t> sender =
        chatMessageModel.SenderId ? ParseInt64(*chatMessageModel.SenderId) : std::nullopt;
    if (!sender)
        return;
    _profileOpener->Open(*sender, ProfileTab::Report, chatMessageModel.MessageUniqueId);
}

void ChatController::OnSpectatorsChanged()
{
    // The view is told only that something changed; the current list is available from
    // `GetSpectators`.
    if (_chatView)
        _chatView->OnSpectatorUpdated();
}

void ChatController::OnMessageReceived(const ChatMessageModel& message)
{
    if (_chatView)
        _chatView->OnMessageReceived(message);
}

std::string ChatController::ChatLog() const
{
    std::string log;
    for (const ChatMessageModel& message : GetMessageList())
        log += message.SenderName + ": " + message.Content + "\n";
    return log;
}

void ChatController::Close()
{
    // A live context does the closing. Without one the panel hides itself, and since this method
    // is no coroutine, the task is let go rather than awaited.
    if (const auto context = Context.Lock())
        context->Close<ChatController>();
    else
        Hide().Forget();
}

} // namespace Quadrel::Core
