/*
 * Declares the main screen's wheel button, which shows the free wheel, the super wheel with a
 * countdown, or neither. Presses and the end of the countdown go to the listener.
 */
#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Wheel/IFortuneWheelButtonListener.h"
#include "Core/View/Interface/Wheel/IFortuneWheelButtonView.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollListener.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollView.h"
#include "Core/View/Interface/Wheel/WheelSpin.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The main screen's wheel button (FortuneWheelButton.qml). Fields: `freeWheel`, `superWheel`, `timeText` and the
/// titles `freeWheelTitle`, `freeWheelTitle2`, `superWheelTitle`, `superWheelTitle2`.
class FortuneWheelButtonView final : public MonoView, public IFortuneWheelButtonView
{
public:
    void ShowFreeWheelButton() override;
    void HideWheelButtons() override;
    // `isIndefinite` hides only the parent of the time text; the countdown runs either way.
    void ShowSuperWheelButton(TimeSpan remaining, bool isIndefinite) override;
    void SetListener(Handle<IFortuneWheelButtonListener> listener) override { _listener = std::move(listener); }
    void UpdateLanguage(const std::string& langCode) override;

    std::string TimeText() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // With 5 seconds remaining the text first changes after one second, to 5. A `remaining` of
    // minus one second or less skips the loop, so the listener is told at once.
    Platform::Routine Countdown(TimeSpan remaining);

    Handle<IFortuneWheelButtonListener> _listener;
    Platform::RoutineHandle _countdown;
};

} // namespace Quadrel::Core
