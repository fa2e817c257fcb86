/*
 * Drives text items from three sources: signals of the item, pointer clicks, and time. The number
 * field rewrites its own text in answer to its change signal, so its setter must settle once the
 * text is right. The link components share one lookup and differ in whether they open the link or
 * report it. The blinking label and the countdown each hold a handle to their running work, which
 * must be stopped before a new one starts.
 */
#include "Engine/Text/TextWidgets.h"

#include "Engine/Text/SignalRelay.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/UrlOpener.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Net/Uri.h"
#include "Platform/Quick/Text.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Format.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Quadrel::Engine {

// The number field

InputFieldFormatter::InputFieldFormatter(QQuickItem& field) : _field(&field) {}

void InputFieldFormatter::Awake()
{
    if (!_field)
        return;
    // The lambda holds its own guarded pointer, so a signal handled after the field is gone reads
    // an empty text.
    const auto text = [field = _field] { return field ? field->property("text").toString().toStdString() : ""; };
    SignalRelay::Connect(*_field, SIGNAL(textChanged()), Weak(this, [this, text] { OnValueChanged(text()); }));
    SignalRelay::Connect(*_field, SIGNAL(editingFinished()), Weak(this, [this, text] { OnEndEdit(text()); }));
}

std::optional<std::int64_t> InputFieldFormatter::Parse(std::string_view text) const
{
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.empty())
        return std::nullopt;
    std::int64_t number = 0;
    // The digits 9999999999999999999 exceed the 64-bit range and so yield the maximum.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Nineteen digits may still be too many for 64 bits.
    if (error == std::errc::result_out_of_range)
        return _maxValue;
    return error == std::errc() ? std::optional(number) : std::nullopt;
}

void InputFieldFormatter::OnValueChanged(const std::string& text)
{
    if (text.empty())
        return;
    const auto number = Parse(std::string_view(text).substr(0, MaxDigit));
    if (!number) {
        if (_field)
            _field->setProperty("text", QString());
        return;
    }
    SetValue(*number);
}

void InputFieldFormatter::SetValue(std::int64_t number)
{
    if (!_field)
        return;
    const auto localization = Platform::Find<Platform::Localization>();
    const Runtime::Culture culture = localization ? localization->CurrentCulture() : Runtime::Culture::Invariant;
    const QString text = QString::fromStdString(Runtime::Format(culture, "{0:N0}", number));
    // The write signals a change that comes back here through OnValueChanged; the comparison stops
    // that second pass from writing again.
    if (_field->property("text").toString() != text)
        _field->setProperty("text", text);
    if (NodeOrNull() && GetNode().ActiveInHierarchy())
        StartRoutine(MoveCaretToEnd());
}

Platform::Routine InputFieldFormatter::MoveCaretToEnd()
{
    co_await Platform::Wait::EndOfFrame{};
    if (_field)
        _field->setProperty("cursorPosition", _field->property("text").toString().size());
}

void InputFieldFormatter::OnEndEdit(const std::string& text)
{
    SetLimitedValue(Parse(std::string_view(text).substr(0, MaxDigit)).value_or(0));
}

void InputFieldFormatter::SetLimitedValue(std::int64_t number)
{
    // The inner max keeps the bounds in order, as std::clamp requires: limits of 99 and 50 give
    // 99.
    const std::int64_t limited = std::clamp(number, _minValue, std::max(_minValue, _maxValue));
    // Listeners run before the field is rewritten, so during the event it may still show the
    // number as typed.
    OnNumberChanged.Raise(limited);
    SetValue(limited);
}

// Links

bool RichTextLinkOpener::IsOpenable(std::string_view link)
{
    const auto uri = Platform::Uri::TryParse(link);
    return uri && (uri->Scheme == "http" || uri->Scheme == "https" || uri->Scheme == "mailto");
}

void RichTextLinkOpener::OnPointerClick(const Platform::PointerEvent& event)
{
    if (!_label)
        return;
    const auto link = Platform::LinkAt(*_label, event.Position);
    if (link && IsOpenable(*link))
        Platform::OpenUrl(*link);
}

void RichTextLinker::OnPointerClick(const Platform::PointerEvent& event)
{
    if (!_linkLabel)
        return;
    if (const auto link = Platform::LinkAt(*_linkLabel, event.Position))
        OnClickedEvent.Raise(*link);
}

// Blinking

void BlinkText::OnEnable()
{
    // An earlier tween left running would write the opacity along with the new one.
    if (_sequence)
        _sequence->Kill();
    if (!_text || _duration <= 0)
        return;
    _text->setOpacity(0);
    // One looping tween over the whole cycle: in over the first third, shown, out over the last third.
    _sequence = Platform::Tweens::Value(this, 0, 1, _duration, [text = _text](float progress) {
        // The smaller of the rising and falling ramps counts: progress 0.1 gives 0.3, 0.5 gives
        // 1.5 cut to 1, and 0.9 gives 0.3 again.
        if (text)
            text->setOpacity(std::clamp(std::min(progress * 3, (1 - progress) * 3), 0.f, 1.f));
    });
    _sequence->SetEase(Platform::Ease::Linear).SetLoops(Platform::Tween::Endless);
}

void BlinkText::OnDisable()
{
    if (_sequence)
        _sequence->Kill();
    _sequence.reset();
    if (_text)
        _text->setOpacity(0);
}

// The countdown

void TimerComponent::StartTimer(int seconds)
{
    _remainingTime = seconds;
    _countsOnReturn = false;
    // Restarting replaces the old routine; two at once would both take seconds off the same count.
    StopRoutine(_countdown);
    _countdown = StartRoutine(Countdown());
}

void TimerComponent::Pause()
{
    _countsOnReturn = false;
    StopRoutine(_countdown);
    _countdown = {};
}

Platform::Routine TimerComponent::Countdown()
{
    // From 3 seconds with an interval of 1 the ticks report 2, 1 and 0, then the end is raised. A
    // start below 1 raises the end without a tick.
    while (_remainingTime >= 1) {
        co_await Platform::Wait::Seconds{static_cast<double>(TickInterval)};
        _remainingTime -= TickInterval;
        OnTick.Raise(_remainingTime, TickInterval);
    }
    OnComplete.Raise();
}

void TimerComponent::OnPause(bool paused)
{
    if (paused) {
        _pauseTime = Runtime::DateTime::UtcNow();
        // A phone runs no frames in the background, but a minimised window still does: the countdown waits, so that
        // the time away is taken off once, on return.
        _countsOnReturn = static_cast<bool>(_countdown);
        // Stopping keeps the remaining time, and the interval under way starts afresh on return.
        StopRoutine(_countdown);
        _countdown = {};
        return;
    }
    if (!_pauseTime)
        return;
    const double away = (Runtime::DateTime::UtcNow() - *_pauseTime).TotalSeconds();
    // Forgetting the moment keeps a second return without a pause from taking time off again.
    _pauseTime.reset();
    // The wall clock may have been set back while away, so a negative span counts as zero. An
    // absence of 2.6 seconds takes off 3.
    _remainingTime -= static_cast<int>(std::nearbyint(std::max(0.0, away)));
    // The exchange uses up the flag even if the component is inactive. If the absence consumed the
    // rest, the new routine skips its loop and only raises the end.
    if (std::exchange(_countsOnReturn, false) && IsActiveAndEnabled())
        _countdown = StartRoutine(Countdown());
}

} // namespace Quadrel::Engine
