#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/HandResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class ActiveGameModel;
class GameChatMessages;
class IFriendsManager;
class SettingsModel;
class UserModel;

/// A line of the table chat, unless the user turned chat off or blocked the sender.
class ChatMessageResponseCommand final : public AbstractResponseCommand<ChatMessageResponse>
{
public:
    explicit ChatMessageResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(ChatMessageResponse& reply) override;

private:
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<GameChatMessages> _chat;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<IFriendsManager> _friends;
};

} // namespace Quadrel::Core
