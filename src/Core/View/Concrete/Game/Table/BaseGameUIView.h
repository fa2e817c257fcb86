#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Game/IBaseGameUIView.h"
#include "Core/View/Interface/Game/IBasicGameBaseUIView.h"
#include "Core/View/Interface/Game/IBasicGameListener.h"
#include "Core/View/Interface/Game/IBasicGameUiView.h"
#include "Core/View/Interface/Game/IGameListener.h"
#include "Core/View/Interface/ITableCover.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <vector>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// What every table HUD shares: the menu button, the slide-out menu with its leave, feedback, settings and buy
/// entries, and the press beside the open menu that closes it. The open menu covers the player's turn ring, and
/// shows what his own turn has left. While it is open, the HUD's `closeButton` is the menu button, which the back
/// key presses.
class BaseGameUIView : public MonoView, public virtual IBaseGameUIView, public ITableCover
{
public:
    static constexpr int ScreenShotQuality = 10;
    static constexpr TimeSpan MenuSlide = TimeSpan::FromSeconds(0.25);
    static constexpr float MenuClosedX = -360;
    static constexpr float MenuOpenX = 18;

    bool IsMenuOpen() const { return _isMenuOpen; }
    void OnMenuPressed();
    void OnOutsideMenuPressed();
    void FollowOwnTurn(std::shared_ptr<OwnTurnTime> turn) override;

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

} // namespace Quadrel::Core
