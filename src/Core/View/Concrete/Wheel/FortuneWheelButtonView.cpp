#include "Core/View/Concrete/Wheel/FortuneWheelButtonView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Interface/Vip/IVipCenterView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/DateTime.h"
#include "Runtime/Format.h"
#include "Runtime/IClock.h"

#include <QQuickItem>

#include <algorithm>

namespace Quadrel::Core {

// The main screen's button

void FortuneWheelButtonView::Awake()
{
    MonoView::Awake();
    Engine::UiButton::Attach(GetNode(), Field("freeWheel")).AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnFreeWheelButtonPressed();
    }));
    Engine::UiButton::Attach(GetNode(), Field("superWheel")).AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnSuperWheelButtonPressed();
    }));
}

void FortuneWheelButtonView::OnDisable()
{
    StopRoutine(_countdown);
    MonoView::OnDisable();
}

void FortuneWheelButtonView::ShowFreeWheelButton()
{
    Field("superWheel").setVisible(false);
    Field("freeWheel").setVisible(true);
    StopRoutine(_countdown);
}

void FortuneWheelButtonView::HideWheelButtons()
{
    Field("superWheel").setVisible(false);
    Field("freeWheel").setVisible(false);
}

void FortuneWheelButtonView::ShowSuperWheelButton(TimeSpan remaining, bool isIndefinite)
{
    Field("superWheel").setVisible(true);
    Field("freeWheel").setVisible(false);
    StopRoutine(_countdown);
    if (QQuickItem* time = OptionalField("timeText"))
        time->parentItem()->setVisible(!isIndefinite);
    _countdown = StartRoutine(Countdown(remaining));
}

Platform::Routine FortuneWheelButtonView::Countdown(TimeSpan remaining)
{
    const auto pin = Self(this);
    // Each step reads the clock rather than counting its waits, which lose what a stalled frame goes over its
    // longest step: the period ends when the server said, however the frames came meanwhile. What a step shows
    // depends on the period's end alone, never on when the count began, so that a count begun again for the same
    // end, as the screen's return does, shows the same seconds. A step comes a whole number of seconds before the
    // end and shows one second more than is left then: started a whole number of seconds before the end, the first
    // step comes a second after the start and shows `remaining`, each later one a second less, down to 0 a second
    // after the end.
    const TimeSpan end = Clock::Current().Elapsed() + remaining;
    const auto stepShown = [end] { return (end - Clock::Current().Elapsed()).CeilSeconds() + 1; };
    // What the count would show at its start, which it leaves to the first step to write.
    std::int64_t shown = stepShown();
    while (shown > 0) {
        const TimeSpan left = end - Clock::Current().Elapsed();
        co_await Platform::Wait::RealSeconds{(left - TimeSpan::FromSeconds(left.CeilSeconds() - 1)).TotalSeconds()};
        const std::int64_t step = stepShown();
        if (step >= shown)
            continue;
        shown = step;
        if (QQuickItem* time = OptionalField("timeText"))
            Platform::SetPlainText(*time, Util::FormatDate(Runtime::TimeSpan::FromSeconds(
                                              static_cast<double>(std::max<std::int64_t>(0, shown)))));
    }
    if (const auto listener = _listener.Lock())
        listener->OnSuperWheelTimerFinished();
}

std::string FortuneWheelButtonView::TimeText() const
{
    const QQuickItem* time = OptionalField("timeText");
    return time ? time->property("text").toString().toStdString() : "";
}

void FortuneWheelButtonView::UpdateLanguage(const std::string& /*langCode*/)
{
    for (const auto& [field, term] :
         {std::pair{"superWheelTitle", "superwheel_title_1"}, std::pair{"superWheelTitle2", "superwheel_title_2"},
          std::pair{"freeWheelTitle", "freewheel_title"}, std::pair{"freeWheelTitle2", "freewheel_title_2"}}) {
        if (QQuickItem* title = OptionalField(field))
            Platform::SetPlainText(*title, Util::Localized(term));
        else
            Logger::Warn("[FortuneWheelButtonView]::UpdateLanguage no {0}", field);
    }
}

} // namespace Quadrel::Core
