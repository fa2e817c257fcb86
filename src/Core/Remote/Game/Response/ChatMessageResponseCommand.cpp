#include "Core/Remote/Game/Response/ChatMessageResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/ChatMessageModel.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Utils/PlayerColorUtils.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

ChatMessageResponseCommand::ChatMessageResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _user(RequireService<UserModel>(locator, "the user model")),
    _chat(RequireService<GameChatMessages>(locator, "the table chat")),
    _settings(OptionalService<SettingsModel>(locator)), _friends(OptionalService<IFriendsManager>(locator))
{}

void ChatMessageResponseCommand::ExecuteCommand(ChatMessageResponse& reply)
{
    if (reply.ErrorCode == ResultCode::ChatBanned) {
        _chat->AddMessage(ChatMessageModel::CreateSystemMessage(Util::Localized("banned_info_chat_disabled")));
        return;
    }
    if (reply.ErrorCode != ResultCode::Ok)
        return;
    const std::string senderId = std::to_string(reply.SenderUid);
    // The switch and the blocked list keep other players' lines out; the player's own line, which the server echoes
    // back to him, stays: with chat switched off a line he sent would otherwise leave the field and never show.
    const bool mine = IsSameUser(_user->UserId, reply.SenderUid);
    if (!mine && ((_settings && !_settings->IsChatActive) || (_friends && _friends->IsBlockedUser(senderId))))
        return;

    const TablePlayerPtr sender = _game->GetPlayerFromUserId(senderId);
    ChatMessageModel line;
    line.SenderId = senderId;
    line.SenderName = reply.SenderName.value_or("");
    line.Content = reply.Message.value_or("");
    line.SenderPosition = sender ? sender->Position : Constants::TablePlayer::SpectatorPosition;
    line.MessageUniqueId = reply.MessageUniqueId.value_or("");
    line.IsMine = mine;
    line.Color = PlayerColorUtils::ColorForPosition(line.SenderPosition);
    _chat->AddMessage(std::move(line));
}

} // namespace Quadrel::Core
