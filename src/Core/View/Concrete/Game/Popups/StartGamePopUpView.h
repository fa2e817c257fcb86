#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Interface/GamePopups/IStartGamePopUpListener.h"
#include "Core/View/Interface/GamePopups/IStartGamePopUpView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The pre-game popup's looks. Fields of its QML: `popupWrapper`, `infoText`, `leaveButton`, `startButton`,
/// `stakeText`, `potText`, `commissionText`, `potRuleText`, `safeBackground` (shown when the safe is in play) and
/// `emptyLayout` (shown when it is not); `wrapperY` is how high the popup stands. The countdown runs in game time.
class StartGamePopUpView final : public AnimatedPopupMonoView, public IStartGamePopUpView
{
public:
    static constexpr std::string_view CommissionTextKey = "game_start_commission";
    /// How high the popup stands, in canvas units, at the narrowest screen, and how much higher at the widest.
    static constexpr double WrapperBaseHeight = 105;
    static constexpr double WrapperAspectRise = 25;

    /// The popup's height for a screen of `aspect`, between the narrowest and widest aspects the screen allows.
    static double WrapperHeight(float aspect, float minAspect, float maxAspect);

    void SetListener(Handle<IStartGamePopUpListener> listener) override { _listener = std::move(listener); }
    void SetText(const std::string& infoKey, std::int64_t betAmount, std::int64_t potAmount,
                 int commissionPercent) override;
    void SetLeaveButtonActive(bool isActive) override;
    void SetStartButtonActive(bool isActive) override;
    void StartTimer(float duration) override;
    void Reset() override;
    void SetPotInfo(bool isSafeAvailable, int minPlayerCountForSafe) override;
    void OnLanguageUpdate(std::int64_t betAmount, std::int64_t potAmount, int commissionPercent) override;
    Task<> Show() override;
    Task<> Hide() override;

    std::string InfoText() const;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;
    void OnCloseAnimationCompleted() override;

private:
    /// The countdown's step: it shows whole seconds.
    static constexpr TimeSpan Tick = TimeSpan::FromSeconds(1);

    Platform::Routine Countdown(TimeSpan duration);
    void SetInfo(const std::string& text);

    Handle<IStartGamePopUpListener> _listener;
    Handle<Engine::UiButton> _leave;
    Handle<Engine::UiButton> _start;
    QPointer<QQuickItem> _wrapper;
    QPointer<QQuickItem> _info;
    Platform::RoutineHandle _countdown;
    std::string _infoStr;
    bool _isSafeAvailable = false;
    int _minPlayerCountForSafe = 0;
};

} // namespace Quadrel::Core
