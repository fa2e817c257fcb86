#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/View/Interface/Chat/IChatListener.h"
#include "Core/View/Interface/Chat/IChatReportButtonClickListener.h"
#include "Core/View/Interface/Chat/IChatView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class ActiveGameModel;
class GameChatMessages;
class IRequestService;
class ProfileOpener;

/// The table chat panel: it lists the table's lines as the server echoes them, sends the player's lines, follows
/// the spectators and supplies the chat's transcript to a report. Its view stays loaded between opens. Reporting a
/// line opens its sender's profile on the report tab with the line's id; a spectator's opens on the statistics.
class ChatController final : public BaseController<>,
                             public IChatListener,
                             public IChatReportButtonClickListener,
                             public IBackButtonClickable
{
public:
    ChatController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~ChatController() override;

    const std::vector<ChatMessageModel>& GetMessageList() const override;
    std::vector<TablePlayerPtr> GetSpectators() const override;
    void SendChatMessage(const std::string& message) override;
    void OnCloseButtonPressed() override { Close(); }
    void OnReportButtonClicked(const ChatMessageModel& chatMessageModel) override;
    void OnAndroidBack() override { Close(); }
    Task<> Hide() override;

    /// One line per message, "name: text", in arrival order.
    std::string ChatLog() const;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;
    void OnViewShown() override;

private:
    void Close();
    void OnSpectatorsChanged();
    void OnMessageReceived(const ChatMessageModel& message);

    std::shared_ptr<GameChatMessages> _messages;
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<IChatView> _chatView;
    /// One profile on its way at a time, for a report or a spectator.
    std::shared_ptr<ProfileOpener> _profileOpener;
    std::vector<ChatMessageModel> _noMessages;
};

} // namespace Quadrel::Core
