#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Interface/LevelUp/ILevelUpListener.h"
#include "Core/View/Interface/LevelUp/ILevelUpView.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The level-up popup's looks. Fields of its QML: `popupWrapper`, `congratsText`, `levelUpText`, `startLevelText`,
/// `endLevelText`, `chipAmountText`, `collectButton`, `percentageText`, `gradeText` and `gradeIcon` (whose
/// `gradeIndex` picks the grade's colours). The root's `gain` runs from 0 to 1 during the gain animation, after which
/// the prize may be collected.
class LevelUpView final : public AnimatedPopupMonoView, public ILevelUpView
{
public:
    static constexpr TimeSpan GainAnimation = TimeSpan::FromSeconds(1.2);

    void SetListener(Handle<ILevelUpListener> listener) override { _listener = std::move(listener); }
    void ShowLevelUp(const std::string& userName, std::int32_t prevLevel, std::int32_t level,
                     std::int64_t prize) override;
    void SetVip(VipGradeType gradeType, const VipLevel& currentVipLevel) override;

    bool CanCollect() const;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    void OnGainAnimationFinished();

    Handle<ILevelUpListener> _listener;
    Handle<Engine::UiButton> _collect;
    QPointer<QQuickItem> _wrapper;
    Platform::TweenHandle _gain;
};

} // namespace Quadrel::Core
