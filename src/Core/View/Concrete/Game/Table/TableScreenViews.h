#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Game/IBaseGameUIView.h"
#include "Core/View/Interface/Game/IBasicGameBaseUIView.h"
#include "Core/View/Interface/Game/IBasicGameListener.h"
#include "Core/View/Interface/Game/IBasicGameUiView.h"
#include "Core/View/Interface/Game/IGameListener.h"

#include <QPointer>

#include <cstdint>
#include <vector>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The felt behind the board, on the lowest canvas. Fields of its QML: the property `premium`.
class BasicGameBaseUIView final : public MonoView, public IBasicGameBaseUIView
{
public:
    void ShowPremiumView() override;
    Task<> Hide() override;
    bool IsPremium() const;
};

/// The safe of the table in the HUD: its reward (counted up when the model asks for it), the hands played toward it
/// and what it still needs before it can be won.
class GamePotView
{
public:
    static constexpr TimeSpan RewardCount = TimeSpan::FromSeconds(1.0);

    explicit GamePotView(QQuickItem* hud) : _hud(hud) {}

    void Fill(const GamePotData& pot, bool showFullGameCount);
    /// Advances the reward count; true while it runs.
    bool Step(double deltaSeconds);
    bool IsCounting() const { return _countElapsed >= 0; }

    /// The hands shown as played, between 0 and the hands required.
    static int ShownHands(const GamePotData& pot, bool showFullGameCount);

private:
    void ShowReward(std::int64_t reward);

    QPointer<QQuickItem> _hud;
    GamePotData _pot;
    std::int64_t _lastSafeChips = 0;
    std::int64_t _countFrom = 0;
    double _countElapsed = -1;
};

/// What every table HUD shares: the menu button, the slide-out menu with its leave, feedback, settings and buy
/// entries, and the press beside the open menu that closes it.
class BaseGameUIView : public MonoView, public virtual IBaseGameUIView
{
public:
    static constexpr int ScreenShotQuality = 10;
    static constexpr TimeSpan MenuSlide = TimeSpan::FromSeconds(0.25);
    static constexpr float MenuClosedX = -360;
    static constexpr float MenuOpenX = 18;

    bool IsMenuOpen() const { return _isMenuOpen; }
    void OnMenuPressed();
    void OnOutsideMenuPressed();

    Engine::UiButton* MenuButton() const { return _menu.Get(); }
    Engine::UiButton* LeaveButton() const { return _leave.Get(); }
    Engine::UiButton* FeedbackButton() const { return _feedback.Get(); }

protected:
    void Awake() override;
    virtual std::shared_ptr<IGameListener> GameListener() const = 0;

private:
    void SetMenuOpen(bool open);
    void CaptureScreen();
    Engine::UiButton& AttachButton(const char* field, void (BaseGameUIView::*click)());
    void OnLeaveTablePressed();
    void OnFeedbackPressed();
    void OnSettingsPressed();
    void OnBuyPressed();

    Handle<Engine::UiButton> _menu;
    Handle<Engine::UiButton> _leave;
    Handle<Engine::UiButton> _feedback;
    Platform::TweenHandle _menuTween;
    bool _isMenuOpen = false;
    /// The screen as it was when the menu last opened, as JPEG; sent with a feedback report.
    std::vector<std::uint8_t> _screenshot;
};

/// The classic table's HUD: the menu, the stake, the safe with its won animation, and chat.
class BasicGameUIView final : public BaseGameUIView, public IBasicGameUiView
{
public:
    /// How long the safe swells and settles when it is won.
    static constexpr TimeSpan SafeAnimation = TimeSpan::FromSeconds(1.6);

    void SetListener(Handle<IBasicGameListener> listener) override { _listener = std::move(listener); }
    void SetGameData(std::int64_t bet, const GamePotData& pot, bool showFullGameCount,
                     ActiveGameModel::GameMode gameType) override;
    void GameStarted(bool isSpectator) override { _isSpectator = isSpectator; }
    Task<bool> PlaySafeAnimation() override;
    void SetFillButtonActive(bool isActive) override;
    void OnGoToDoublePressed();
    void OnChatPressed();

protected:
    void Awake() override;
    void Update() override;
    std::optional<double> UpdateDueIn() const override;
    std::shared_ptr<IGameListener> GameListener() const override { return _listener.Lock(); }

private:
    Handle<IBasicGameListener> _listener;
    std::unique_ptr<GamePotView> _pot;
    bool _isSpectator = false;
};

} // namespace Quadrel::Core
