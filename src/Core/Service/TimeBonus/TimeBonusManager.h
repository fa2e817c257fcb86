#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Service/TimeBonus/ITimeBonusManager.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/DateTime.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <memory>
#include <string_view>

namespace Quadrel::Core {

class IRemoteLayer;
class IRequestService;
class ITimeBonusController;
class TimeBonusModel;
class TimeBonusNotificationCenter;
class UserModel;

/// Owns the time-bonus chest's state for the run: takes the server's data and claim answers, sends the claim, keeps
/// the cool-down reminder, and drives the chest of the table the user is at, whose countdown runs only while the
/// user plays a hand (a cool-down runs between hands too) and is paused on a drop or the way back to the room.
class TimeBonusManager final : public ITimeBonusManager, public IClearable
{
public:
    /// Makes the chest of a table, in that table's context.
    using ControllerFactory =
        std::function<std::shared_ptr<ITimeBonusController>(std::shared_ptr<TimeBonusModel>, Handle<IContext>)>;

    struct Services
    {
        std::shared_ptr<IRequestService> Requests;
        std::shared_ptr<ActiveGameModel> Game;
        std::shared_ptr<UserModel> User;
        std::shared_ptr<IRemoteLayer> RemoteLayer;
        std::shared_ptr<TimeBonusNotificationCenter> Notifications;
    };

    TimeBonusManager(Services services, ControllerFactory makeController);
    ~TimeBonusManager() override;

    Task<> CreateTimeBonus(Handle<IContext> context, Platform::Vector3 position,
                           std::function<void()> onFinish) override;
    void DestroyView() override;
    void OnClick() override;
    void SetParticleTargetPosition(Platform::Vector3 position) override;
    void SetTimeBonusData(std::vector<TimeBonusPhase> phases, int remaining, std::int64_t reward,
                          bool isCoolDown) override;
    void SetCoolDown() override;
    void Claim(std::int64_t chips, bool isCoolDown, int remaining) override;
    void HideView() override;
    /// The way back to the login screen: the signed-out account's chest is forgotten.
    void Clear() override;

    const TimeBonusModel& Model() const { return *_model; }
    /// The chest of the current table, or null.
    const std::shared_ptr<ITimeBonusController>& Controller() const { return _controller; }

private:
    void OnClaimed(std::int64_t chips);
    void OnGameStart();
    void OnGameStateChanged(const ActiveGameModel::State& state);
    void OnPlayerJoined(const TablePlayerPtr& player);
    void OnSpectatorSeated();
    void OnDisconnected();
    void OnReturnToRoom();
    void Start();
    void Resume();
    void Pause();
    void Stop();
    void ShowController();
    void Log(std::string_view step, const std::string& message) const;
    std::string StateText(std::string_view lead) const;
    bool IsSpectator() const { return _game->AmISpectator(); }

    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    std::shared_ptr<TimeBonusNotificationCenter> _notifications;
    ControllerFactory _makeController;
    std::shared_ptr<TimeBonusModel> _model;
    std::shared_ptr<ITimeBonusController> _controller;
    bool _isAlreadyStarted = false;
    /// When the user last went back to the room, or left a table with a chest; the minimum date when never.
    Runtime::DateTime _lastDatetime = Runtime::DateTime::MinValue();
    Runtime::Subscriptions _listeners;
    /// The current table's game state, while its chest stands.
    Runtime::Subscriptions _gameState;
    /// Drops of the connection, from the user's seat at a table until the way back to the room.
    Runtime::Subscriptions _drops;
};

} // namespace Quadrel::Core
