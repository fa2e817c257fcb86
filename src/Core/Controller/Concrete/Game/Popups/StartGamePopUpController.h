#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Controller/Concrete/Game/Popups/IStartGamePopUpController.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/GamePopups/IStartGamePopUpListener.h"
#include "Core/View/Interface/GamePopups/IStartGamePopUpView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IRequestService;
class IRoomsService;
class ITrackService;
class SettingsModel;
class UserModel;

/// The pre-game popup of a classic table: it works out from the table model what the table waits for and shows it.
/// The in-game popup sequencer opens and closes it; its subscriptions outlive a close, so owner starts, arrivals and
/// departures seen while it is closed are shown at the next open.
class StartGamePopUpController final : public BaseController<>,
                                       public IStartGamePopUpController,
                                       public IStartGamePopUpListener
{
public:
    StartGamePopUpController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    StartGamePopUpStates CurrentState() const override;
    void ShowWaitForTimer() override;
    void ShowYouCanStart() override;
    void ShowWaitForOthers() override;
    void ShowWaitForOwner() override;
    bool IsPreconditionsSatisfied() const override;
    Task<> Hide() override;

    void OnLeaveButtonPressed() override;
    void OnStartGameButtonPressed() override;
    void OnCountdownStarted() override {}
    void OnTimerFinished() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;
    void OnViewShown() override;

private:
    void ShowByState();
    void ShowAboutToStart();
    /// A fixed line with the given buttons; false while there is no view on screen.
    bool ShowLine(std::string_view key, bool leave, bool start);
    void SetPotInfo();
    void OnGameStartedByOwner(int countdown);
    void OnPlayerJoined(const TablePlayerPtr& player);
    void OnPlayerLeft();
    void OnGameEnd() { _isTimerFinished = false; }
    void OnGameStateChanged(const ActiveGameModel::State& state);
    void OnLanguageChanged();

    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IRoomsService> _rooms;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<IStartGamePopUpView> _view;
    int _countdownDuration = 0;
    bool _isTimerFinished = false;
    bool _hasGameStartedByOwner = false;
    std::int64_t _bet = 0;
    std::int64_t _pot = 0;
    int _commission = 0;
};

} // namespace Quadrel::Core
