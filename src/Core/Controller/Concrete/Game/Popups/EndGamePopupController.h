#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IAutoDisplayable.h"
#include "Core/Service/Audio/AudioClipType.h"
#include "Core/View/Interface/GamePopups/IEndGamePopupListener.h"
#include "Core/View/Interface/GamePopups/IEndGamePopupView.h"
#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"

#include <cstdint>
#include <optional>

namespace Quadrel::Core {

class ActiveGameModel;
class IAudioController;
class IRequestService;
class ITimingManager;
class ITrackService;
class SettingsModel;
class UserModel;

/// What the table hands to the result popup when it opens it after the safe was paid out: the safe's amount as it
/// was before the table cleared it. Without it the popup reads the safe from the table model.
struct EndGamePopupOpenData
{
    std::int64_t SafeReward = 0;
};

/// The result popup of a classic table, for players and spectators alike: it waits for its turn among the
/// self-opening popups, shows the hand's result with its sound, and counts down to the next hand. Its view is made
/// afresh at every open.
class EndGamePopupController final : public DisposableBaseController<EndGamePopupOpenData>,
                                     public IEndGamePopupListener,
                                     public IAutoDisplayable
{
public:
    static constexpr int Priority = 100;
    static constexpr TimeSpan WinSoundDelay = TimeSpan::FromSeconds(2);

    EndGamePopupController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    int GetPriority() const override { return Priority; }

    void OnClickNewGame() override;
    void OnClickLeaveTable() override;
    void OnLeaveTableForContinuousGame() override;
    void UpdateCountDown(int remaining) override;

    /// The safe's amount that this popup adds to a broken safe's winner.
    std::int64_t SafeReward() const;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void Fill();
    void ShowResult(std::vector<TablePlayerPtr> players, std::int64_t gamePot);
    void TrackGameEnd(const WinnerData& winner);
    void OnLanguageChanged();
    void OnPlayersChanged();
    bool IsMe(const TablePlayer& player) const;

    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<IAudioController> _audio;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ITimingManager> _timing;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<IEndGamePopupView> _endGamePopupView;
    AudioClipType _audioClipType = AudioClipType::Lost;
    std::shared_ptr<IDisposable> _timingDisposable;
    bool _isTie = false;
};

} // namespace Quadrel::Core
