#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Utils/Constants.h"
#include "Core/View/Concrete/Game/Seat/GiftButtonView.h"
#include "Core/View/Concrete/Game/Seat/TurnRingMotion.h"
#include "Core/View/Concrete/Game/TablePlacement.h"
#include "Core/View/Concrete/ObjectView.h"
#include "Core/View/Interface/Game/IBasicGameProfileListener.h"
#include "Core/View/Interface/Game/IBasicGameProfileView.h"
#include "Core/View/Interface/Game/IGiftButtonView.h"
#include "Core/View/Interface/Game/TablePosition.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Platform/Scene/Color.h"
#include "Platform/Scene/Sorting.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Handle.h"

#include <QPointer>

#include <optional>

namespace Quadrel::Engine {
class RemoteUiImage;
class UiButton;
} // namespace Quadrel::Engine

namespace Quadrel::Core {

class CompletesOnExit;
class GameProfileGainLoseAnimationView;

/// One seat at the table, in the world beside its rack: the seated player (picture or initial, name, chips, level,
/// going-double mark, gift, chat bubble) or an empty seat, and the turn ring, which runs from green through yellow to
/// red and tells the listener once when five seconds are left. Fields of its QML: `nameLabel`, `chipsLabel`,
/// `ticketLabel`, `levelLabel`, `sitButton`, `avatarButton`, `avatarImage` (where the picture cache puts the
/// player's picture), `giftButton`, `bubbleLabel`, and the properties that the seat's looks read.
class BasicGameProfileView : public ObjectView, public IBasicGameProfileView
{
public:
    BasicGameProfileView();
    ~BasicGameProfileView() override;

    static constexpr float LastFiveSeconds = 5.0f;
    /// How often the turn ring and its sparks move: a step of a pixel or two on the ring, an eighth of the window's
    /// rate. Each step is a drawing of the whole window, which costs about as much as a bare window's: while others
    /// play, the ring is most of what the table draws. The steps keep to one rhythm from the start of the turn,
    /// whatever other frames run in between.
    static constexpr double RingFramesPerSecond = 8;
    /// One round of the sparks that the ring's head sheds.
    static constexpr TimeSpan SparkCycle = TimeSpan::FromSeconds(0.7);
    /// The ring's colour goes from green through yellow to red in this many shades, each held for a while, so that
    /// a step of the ring repaints its colour only when the shade changes.
    static constexpr int RingShades = 48;
    static constexpr float DefaultTimerSeconds = 10.0f;
    /// How long a chat line stays over the seat, in seconds of game time; a newer line starts it again.
    static constexpr TimeSpan ChatBubbleDisplayDuration = TimeSpan::FromSeconds(3.5);
    static constexpr TimeSpan CountUpDuration = TimeSpan::FromSeconds(1.0);
    static constexpr Platform::Sorting SeatSorting{Platform::SortingLayer::GameProfile, 0};

    /// Where the seat stands in the layout parent's space, and where the bottom seat stands for a spectator.
    TablePlacement Place;
    TablePlacement SpectatorPlace;
    /// Where the chat bubble opens, so that it clears the neighbouring seats and their bubbles: 0 above, 1 to the
    /// right, 2 below, 3 above and ending at the plate's right end, 4 above and ending at the picture's right edge.
    int BubblePlace = 0;

    void Initialize() override;
    Task<> Show() override;
    Task<> Hide() override;

    void SetGiftState(bool isGiftActive) override;
    void SetListener(Handle<IBasicGameProfileListener> listener) override { _listener = std::move(listener); }
    void StartTimer() override;
    void StopTimer() override;
    void SetGift(const std::optional<Sprite>& sprite) override { _giftButton->SetGiftIcon(sprite, true); }
    void SetTimerDuration(TimeSpan duration) override;
    void FillUserData(const SeatPlayerData& player) override;
    void ShowChatBubble(const std::string& message, std::function<void()> onRemoved, bool isGameNotPlaying) override;
    void SwitchToInviteView() override { SetState(State::Invite); }
    void SwitchToSitView() override { SetState(State::Sit); }
    void SwitchToContinuousView() override { SetState(State::Continuous); }
    void Reset() override;
    void OnUserChipUpdated(std::int64_t chips) override { SetChips(chips); }
    void GoToDouble(bool isActive) override;
    void SetSpectator(bool isSpectator) override;
    std::shared_ptr<IGiftButtonView> GetGiftButtonView(std::int64_t userId) override;
    std::shared_ptr<IGiftPlacement> GetGiftPlacement() override { return _giftButton; }
    void OnLevelUp(int newLevel) override;
    Platform::Vector3 GetPosition() const override;
    void SetChips(std::int64_t amount) override;
    Task<bool> StartCoinPurchaseAnimation(std::int64_t currentChips, std::int64_t added) override;
    Task<bool> StartTicketPurchaseAnimation(std::int64_t currentTickets, std::int64_t added) override;
    State CurrentState() const override { return _state; }

    // What tests read.
    bool IsTimerRunning() const { return _canAnimateTimer; }
    float TotalTime() const { return _totalTime; }
    float RemainingTime() const { return _remainingTime; }
    std::int64_t UserUid() const { return _userUid; }
    Engine::UiButton* SitButton() const { return _sitButton.Get(); }
    QQuickItem* AvatarItem() const { return _avatar.data(); }
    Engine::RemoteUiImage* Picture() const { return _picture.Get(); }
    /// The degrees of the ring that its last step showed used up, and the sparks' clock at that step.
    double RingUsed() const { return _ringMotion.Used(); }
    double RingClock() const { return _ringMotion.Clock(); }

    /// The ring's colour after `elapsed` of `total` seconds: green, yellow at half time, red at the end.
    static Platform::Color TimerColor(float elapsed, float total);

protected:
    void Awake() override;
    void Update() override;
    std::optional<double> UpdateDueIn() const override;

private:
    void SetState(State state);
    void RefreshTimerVisibility();
    void StepTimer();
    /// The ring's steps since the start of its turn, `elapsed` seconds ago.
    static std::int64_t RingStep(double elapsed);
    void SetLabel(QQuickItem* label, std::string_view text);
    Task<bool> CountUp(QQuickItem* label, std::int64_t from, std::int64_t added, bool tickets);
    /// The burst over the seat, with the count-up at its mark; without a burst the count-up alone.
    Task<bool> PlayPurchase(std::int64_t current, std::int64_t added, bool tickets);

    Handle<IBasicGameProfileListener> _listener;
    std::shared_ptr<GiftButtonView> _giftButton;
    Handle<Engine::UiButton> _sitButton;
    QPointer<QQuickItem> _avatar;
    Handle<Engine::RemoteUiImage> _picture;
    State _state = State::Sit;
    std::int64_t _userUid = 0;
    bool _canAnimateTimer = false;
    bool _timerStarted = false;
    float _totalTime = DefaultTimerSeconds;
    float _remainingTime = 0;
    /// The ring's shade shown now; -1 before the first step of a turn.
    int _shade = -1;
    /// The ring's step shown now.
    std::int64_t _ringStep = 0;
    TurnRingMotion _ringMotion;
    double _timerStart = 0;
    bool _lastFiveSecondsTriggered = true;
    bool _isSpectator = false;
    std::uint64_t _bubble = 0;
    std::shared_ptr<GameProfileGainLoseAnimationView> _gainLoseAnimationView;
    /// Completes the burst that plays, when it ends, is replaced or the view goes.
    std::shared_ptr<CompletesOnExit> _pendingBurst;
};

} // namespace Quadrel::Core
