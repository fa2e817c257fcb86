#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Controller/Concrete/Game/Seat/IBasicGameBottomProfileController.h"
#include "Core/Controller/Concrete/Game/Seat/IBasicGameProfileController.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/Game/IBasicGameProfileListener.h"
#include "Core/View/Interface/Game/IBasicGameProfileView.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class GameChatMessages;
class ProfileOpener;
class IApplicationEventHandler;
class IAudioController;
class IFacebookService;
class IGiftInfoProvider;
class IGiftAnimationController;
class IGiftSpriteProvider;
class ILevelService;
class IRequestService;
class IThemeService;
class IVibrationService;
class SettingsModel;
class TableTurns;
class UserModel;
struct ChatMessageModel;

/// One seat of the table: the player sitting there (picture, name, level, chips, going-double mark, gift, turn timer)
/// or an empty seat that offers to sit or to invite. It follows the table model's events for its own server seat
/// only, plays the turn cues for the local player, and sends the sit request for its seat.
class BasicGameProfileController final : public BaseController<>,
                                         public IBasicGameProfileListener,
                                         public IBasicGameRightProfileController,
                                         public IBasicGameLeftProfileController,
                                         public IBasicGameTopProfileController,
                                         public IBasicGameBottomProfileController
{
public:
    /// Turn timers at or above this come in milliseconds.
    static constexpr int ServerTimerThreshold = 1000;
    /// The turn of a game that has just started.
    static constexpr TimeSpan StartTurn = TimeSpan::FromSeconds(25);

    BasicGameProfileController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context,
                               Core::ViewName viewName, int playerBackendPosition);

    // IBasicGameProfileListener
    void TimesUp() override {}
    void OnInviteButtonPressed() override;
    void OnSitButtonPressed() override;
    void OnLastFiveSeconds() override;
    void OnPlayerDetailButtonPressed() override;
    void OnGiftButtonPressed() override;

    // The game context's side
    void SetTableBackendPosition(int position) override;
    bool IsThisView(int position) const override { return position == _playerBackendPosition; }
    bool IsThisView(const std::string& userId) const override;
    Platform::Vector3 GetPosition() const override;
    void Deactivate() override;
    void SetSpectatorPosition(bool isSpectator) override;
    void GetOnTimeBonusAnimationEnded() override;
    /// Asks the server for the chips, which the purchase or the chest has changed.
    void OnPurchaseAnimationCompleted(int currency, std::int64_t amount) override;

    /// Counts chips (0) or tickets (1) up on the seat; other currencies complete at once.
    Task<bool> PlayCurrencyAnimation(int currency, std::int64_t amount);

    int BackendPosition() const { return _playerBackendPosition; }
    bool IsAvailable() const { return _isAvailable; }
    const std::string& SeatedUserId() const { return _userId; }

    /// Seconds of a turn timer as the server sends it: seconds below the threshold, milliseconds from it on.
    static int TurnSeconds(int timer) { return timer < ServerTimerThreshold ? timer : timer / ServerTimerThreshold; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    std::shared_ptr<IBasicGameProfileView> ProfileView() const { return _profileView.Lock(); }
    void OnGameProfileViewCreated();
    void PrepareAndFillUiStuff();
    void PrepareViewState();
    void PrepareTimer(int position, TimeSpan duration);
    void FillView(const TablePlayer& player);
    std::string GetAvatarUrl(std::int64_t userId) const;
    bool WasRemoved() const;
    void ShowSeat(bool shown);

    void OnGameStateChanged(const ActiveGameModel::State& state);
    /// `late` is how long the table held the start back for the discard before it.
    void OnTurnStarted(int nextUserPos, int timer, TimeSpan late);
    void OnGameEnd();
    void OnPlayerJoined(const TablePlayerPtr& player);
    void OnPlayerLeft(const TablePlayerPtr& player);
    void OnGameInitCompleted();
    void OnPlayerGoingDouble(int position);
    void OnGiftSent(const TablePlayerPtr& sender, const TablePlayerPtr& receiver);
    void OnChipChanged();
    void OnLanguageChanged();
    void OnLevelUp(std::int32_t previous, std::int32_t level, std::int64_t prize);
    void ShowChatBubble(const ChatMessageModel& message);
    void UpdateGiftImage(const TablePlayerPtr& player);
    Task<> LookUpGift(TablePlayerPtr player, bool hasGift, bool isPermanentGift);
    void SetGiftIcon(std::int64_t userId, const std::optional<Sprite>& sprite);

    Handle<IBasicGameProfileView> _profileView;
    Core::ViewName _viewName;
    int _playerBackendPosition;
    bool _isAvailable = true;
    bool _deactivated = false;
    bool _hasFocus = true;
    std::string _userId;
    ActiveGameModel::GameMode _currentGameType = ActiveGameModel::GameMode::Default;
    /// Counts the gift lookups, so that one that ends after the view went, or after a newer one, changes nothing.
    std::uint64_t _giftLookup = 0;
    bool _giftLookupPending = false;

    std::shared_ptr<SettingsModel> _settingsModel;
    std::shared_ptr<ILevelService> _levelService;
    std::shared_ptr<ActiveGameModel> _activeGameModel;
    /// The table's turns, whose starts wait for the discard before them; without them the model's starts are taken.
    std::shared_ptr<TableTurns> _turns;
    std::shared_ptr<GameChatMessages> _chatMessages;
    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<IFacebookService> _facebookService;
    std::shared_ptr<IAudioController> _audioController;
    std::shared_ptr<IGiftSpriteProvider> _giftSpriteProvider;
    std::shared_ptr<IGiftAnimationController> _giftAnimations;
    std::shared_ptr<IGiftInfoProvider> _giftInfoProvider;
    std::shared_ptr<IThemeService> _themeService;
    std::shared_ptr<IVibrationService> _vibrationService;
    std::shared_ptr<IRequestService> _requestService;
    std::shared_ptr<IApplicationEventHandler> _applicationEvents;
    std::shared_ptr<ProfileOpener> _profileOpener;
};

} // namespace Quadrel::Core
