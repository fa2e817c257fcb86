#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Pointer.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/DateTime.h"
#include "Runtime/Event.h"

#include <QPointer>
#include <QQuickItem>

#include <cstdint>
#include <optional>
#include <string>

// Components that work on the text items of views: a number field, link openers, a blinking label and a countdown.

namespace Quadrel::Engine {

/// Shows the number typed into a text field with thousands separators, and keeps it within limits once the edit
/// ends. While typing any number shows; one too large for 64 bits counts as the maximum.
class InputFieldFormatter final : public Platform::Component
{
public:
    static constexpr std::size_t MaxDigit = 19;

    /// `field` is a TextInput of the view.
    explicit InputFieldFormatter(QQuickItem& field);

    void SetMinValue(std::int64_t value) { _minValue = value; }
    void SetMaxValue(std::int64_t value) { _maxValue = value; }
    void SetValue(std::int64_t number);
    void OnValueChanged(const std::string& text);
    void OnEndEdit(const std::string& text);
    void SetLimitedValue(std::int64_t number);

    Runtime::Event<std::int64_t> OnNumberChanged;

protected:
    void Awake() override;

private:
    /// The digits of `text` as a number; absent without digits, the maximum when they do not fit.
    std::optional<std::int64_t> Parse(std::string_view text) const;
    Platform::Routine MoveCaretToEnd();

    QPointer<QQuickItem> _field;
    std::int64_t _minValue = 99;
    std::int64_t _maxValue = 999999999;
};

/// Opens the web or mail link under a click on a label. Links come from text that servers send, so any other kind of
/// address is ignored.
class RichTextLinkOpener final : public Platform::Component, public Platform::IPointerClickHandler
{
public:
    explicit RichTextLinkOpener(QQuickItem& label) : _label(&label) {}

    void OnPointerClick(const Platform::PointerEvent& event) override;
    /// Whether a link of this address may be handed to the system.
    static bool IsOpenable(std::string_view link);

private:
    QPointer<QQuickItem> _label;
};

/// Reports the link under a click on a label, for the view to act on.
class RichTextLinker final : public Platform::Component, public Platform::IPointerClickHandler
{
public:
    explicit RichTextLinker(QQuickItem& label) : _linkLabel(&label) {}

    void OnPointerClick(const Platform::PointerEvent& event) override;

    Runtime::Event<const std::string&> OnClickedEvent;

private:
    QPointer<QQuickItem> _linkLabel;
};

/// Fades a label in and out for ever while enabled: invisible, then fully shown for the middle third of each cycle.
class BlinkText final : public Platform::Component
{
public:
    BlinkText(QQuickItem& text, double duration) : _text(&text), _duration(duration) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> _text;
    double _duration;
    Platform::TweenHandle _sequence;
};

/// A countdown in whole seconds that a view drives: a tick every interval, then the end. Time spent in the
/// background is taken off when the app comes back.
class TimerComponent final : public Platform::Component
{
public:
    int TickInterval = 1;

    void StartTimer(int seconds);
    void Pause();
    int RemainingTime() const { return _remainingTime; }

    Runtime::Event<> OnComplete;
    /// The remaining seconds and the interval.
    Runtime::Event<int, int> OnTick;

protected:
    void OnDisable() override { StopAllRoutines(); }
    void OnDestroy() override { OnTick.Clear(); }
    void OnPause(bool paused) override;

private:
    Platform::Routine Countdown();

    Platform::RoutineHandle _countdown;
    int _remainingTime = 0;
    std::optional<Runtime::DateTime> _pauseTime;
    /// The countdown ran when the app went away, and goes on once it is back.
    bool _countsOnReturn = false;
};

} // namespace Quadrel::Engine
