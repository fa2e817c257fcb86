#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/HandResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class ActiveGameModel;
class GameChatMessages;
class IAudioController;
class IFriendsManager;
class ILevelService;
class IFacebookService;
class IRequestService;
class ISessionService;
class SettingsModel;
class UserModel;

// The handlers of one hand's messages. They write the table model, which the racks, stacks, pile and seats follow;
// a move the user made locally becomes part of the model only when the server's message for it arrives.

/// Deals a new hand: resets the table's hand state, takes the user's tiles and starts the first turn.
class GameStartResponseCommand final : public AbstractResponseCommand<GameStartResponse>
{
public:
    /// A starter's first turn, in seconds; the deal carries none.
    static constexpr int FirstTurnSeconds = 25;

    explicit GameStartResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(GameStartResponse& reply) override;

private:
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IRequestService> _requests;
};

/// Starts the countdown to the next hand, shortened by what the end-of-hand popup still shows.
class GameStartedByOwnerResponseCommand final : public AbstractResponseCommand<GameStartedByOwnerResponse>
{
public:
    explicit GameStartedByOwnerResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(GameStartedByOwnerResponse& reply) override;

private:
    std::shared_ptr<ActiveGameModel> _game;
};

class TrumpResponseCommand final : public AbstractResponseCommand<TrumpResponse>
{
public:
    explicit TrumpResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(TrumpResponse& reply) override;

private:
    std::shared_ptr<ActiveGameModel> _game;
};

/// A draw of any seat; a refusal makes the table rebuild from the model.
class DrawTileResponseCommand final : public AbstractResponseCommand<DrawTileResponse>
{
public:
    explicit DrawTileResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(DrawTileResponse& reply) override;

private:
    std::shared_ptr<ActiveGameModel> _game;
};

/// A discard of any seat and the turn that follows; a refusal makes the table rebuild from the model.
class ThrowTileResponseCommand final : public AbstractResponseCommand<ThrowTileResponse>
{
public:
    explicit ThrowTileResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(ThrowTileResponse& reply) override;

private:
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<IAudioController> _audio;
};

class GoToDoubleResponseCommand final : public AbstractResponseCommand<GoToDoubleResponse>
{
public:
    explicit GoToDoubleResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(GoToDoubleResponse& reply) override;

private:
    std::shared_ptr<ActiveGameModel> _game;
};

/// Ends the hand: every seat's chips and experience, the jackpot, the winner and the user's balance.
class GameEndResponseCommand final : public AbstractResponseCommand<GameEndResponse>
{
public:
    /// How long the end-of-hand popup stays, in seconds.
    static constexpr int EndGamePopupSeconds = 8;

    explicit GameEndResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(GameEndResponse& reply) override;

private:
    void ApplySeatResult(const TablePlayerPtr& seat, const EndGamePlayers& result, bool isSafeEarned);

    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ISessionService> _session;
    std::shared_ptr<ILevelService> _level;
    std::shared_ptr<IFacebookService> _pictures;
};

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
