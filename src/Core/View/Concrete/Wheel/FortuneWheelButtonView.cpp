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

#include <QQuickItem>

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

void FortuneWheelButtonView::ShowSuperWheelButton(std::int64_t remainingTime, bool isIndefinite)
{
    Field("superWheel").setVisible(true);
    Field("freeWheel").setVisible(false);
    StopRoutine(_countdown);
    if (QQuickItem* time = OptionalField("timeText"))
        time->parentItem()->setVisible(!isIndefinite);
    _countdown = StartRoutine(Countdown(remainingTime));
}

Platform::Routine FortuneWheelButtonView::Countdown(std::int64_t remaining)
{
    const auto pin = Self(this);
    while (remaining >= 0) {
        co_await Platform::Wait::Seconds{1};
        if (QQuickItem* time = OptionalField("timeText"))
            Platform::SetPlainText(*time,
                                   Util::FormatDate(Runtime::TimeSpan::FromSeconds(static_cast<double>(remaining))));
        --remaining;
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
