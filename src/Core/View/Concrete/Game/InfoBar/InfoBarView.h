#pragma once

#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Interface/InfoBar/IInfoBarListener.h"
#include "Core/View/Interface/InfoBar/IInfoBarView.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <QPointer>

namespace Quadrel::Core {

/// The info bar's looks: `bar` (the sliding strip, at rest where the QML puts it) and `messageText`. A text slides
/// in from the left in `SlideDuration`, fading in as it comes, stays until `Hold` after the slide began, and slides
/// back out, fading.
class InfoBarView final : public BaseView, public IInfoBarView
{
public:
    static constexpr TimeSpan SlideDuration = TimeSpan::FromSeconds(0.3);
    static constexpr TimeSpan Hold = TimeSpan::FromSeconds(2.3);
    /// How far left of its place the strip waits between texts.
    static constexpr double WaitOffset = 1000;

    void Initialize() override;
    void SetListener(Handle<IInfoBarListener> listener) override { _listener = std::move(listener); }
    void ShowMessage(const std::string& message) override;

    const std::string& Message() const { return _message; }

protected:
    void Awake() override;

private:
    Platform::Routine ShowRoutine();
    Task<> Slide(double from, double to);

    Handle<IInfoBarListener> _listener;
    QPointer<QQuickItem> _bar;
    QPointer<QQuickItem> _text;
    Platform::RoutineHandle _routine;
    Platform::TweenHandle _slide;
    double _initialX = 0;
    double _waitX = -WaitOffset;
    std::string _message;
};

} // namespace Quadrel::Core
