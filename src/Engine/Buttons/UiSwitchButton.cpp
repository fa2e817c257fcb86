/*
 * Presses and setters all become a Change that goes through Apply, which stores the value and then
 * either queues the change until Measure has run or hands it to Move. Move sets the indicator and
 * the two colour rectangles directly, or through a slide kept in `_tweens`. An immediate change
 * raises its on or off event inside Move, before the value callback; an animated one calls the
 * callback as the slide starts and raises the event when the slide completes.
 */
#include "Engine/Buttons/UiSwitchButton.h"

#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Engine {

UiSwitchButton& UiSwitchButton::Attach(Platform::Node& view, QQuickItem& widget)
{
    // A property the widget lacks casts to null, and the methods below check each part before
    // using it.
    const auto part = [&widget](const char* name) { return qvariant_cast<QQuickItem*>(widget.property(name)); };
    return Platform::AddTouchTarget(view, widget)
        .Add<UiSwitchButton>(Parts{part("backgroundImage"), part("toggleIndicator"), part("onBackgroundRect"),
                                   part("offBackgroundRect"), part("switchOnImage"), part("switchOffImage")});
}

void UiSwitchButton::Awake()
{
    _drawingRoutine = StartRoutine(Measure());
}

void UiSwitchButton::OnEnable()
{
    if (const auto localization = Platform::Find<Platform::Localization>()) {
        _languageChanged.Add(localization->OnLanguageChanged, this, &UiSwitchButton::Label);
        Label();
    }
    // Switched off before the end of its first frame, the switch lost its measuring routine with the others.
    if (!_measured && !_drawingRoutine.IsRunning())
        _drawingRoutine = StartRoutine(Measure());
}

void UiSwitchButton::OnDisable()
{
    // Enabling subscribes again, so a subscription kept here would add up with the next one.
    _languageChanged.Clear();
}

void UiSwitchButton::Label()
{
    const auto localization = Platform::Find<Platform::Localization>();
    if (!localization)
        return;
    // A mark can be an item without text, so only one with a `text` property gets the translation.
    if (_parts.SwitchOnImage && _parts.SwitchOnImage->property("text").isValid())
        Platform::SetPlainText(*_parts.SwitchOnImage, localization->Translate(OnTextKey));
    if (_parts.SwitchOffImage && _parts.SwitchOffImage->property("text").isValid())
        Platform::SetPlainText(*_parts.SwitchOffImage, localization->Translate(OffTextKey));
}

Platform::Routine UiSwitchButton::Measure()
{
    co_await Platform::Wait::EndOfFrame{};
    _indicatorOffX = IndicatorX();
    // In a parent 100 wide, an indicator 40 wide at x 5 measures 5 + 20 - 50 = -25, so the on
    // position is 25. SetIndicatorX turns that back into x 25 + 50 - 20 = 55, which leaves the
    // same gap of 5 on the right.
    _indicatorOnX = -_indicatorOffX;
    if (_parts.BackgroundImage) {
        _backgroundWidth = _parts.BackgroundImage->width();
        _backgroundHeight = _parts.BackgroundImage->height();
    }
    // Must be set before the replay below, or Apply would queue each change again.
    _measured = true;
    _drawingRoutine = {};
    for (const Change& change : std::exchange(_waiting, {}))
        Apply(change);
}

double UiSwitchButton::IndicatorX() const
{
    QQuickItem* indicator = _parts.ToggleIndicator;
    if (!indicator || !indicator->parentItem())
        return 0;
    return indicator->x() + indicator->width() / 2 - indicator->parentItem()->width() / 2;
}

void UiSwitchButton::SetIndicatorX(double x)
{
    QQuickItem* indicator = _parts.ToggleIndicator;
    if (indicator && indicator->parentItem())
        indicator->setX(x + indicator->parentItem()->width() / 2 - indicator->width() / 2);
}

void UiSwitchButton::OnPointerDown(const Platform::PointerEvent&)
{
    SetToggle(!_isOn, true);
}

void UiSwitchButton::SetToggle(bool isOn, bool notify)
{
    Apply({isOn, true, notify});
}

void UiSwitchButton::SetToggleImmediate(bool isOn, bool notify)
{
    Apply({isOn, false, notify});
}

void UiSwitchButton::SetIsOn(bool isOn)
{
    // Unlike the two setters above, this one ignores a value that is already set, so it does not
    // notify again.
    if (isOn != _isOn)
        Apply({isOn, false, true});
}

void UiSwitchButton::Apply(Change change)
{
    // Stored even while the change has to wait, so IsOn and the next press go by the latest
    // request: two presses before the measurement queue on, then off.
    _isOn = change.Value;
    if (!_measured) {
        _waiting.push_back(change);
        return;
    }
    Move(change.Value, change.Animate);
    if (change.Notify && _onValueChanged) {
        const auto callback = _onValueChanged; // it may replace itself
        callback(change.Value);
    }
}

void UiSwitchButton::Move(bool isOn, bool animate)
{
    if (_parts.SwitchOnImage)
        _parts.SwitchOnImage->setVisible(isOn);
    if (_parts.SwitchOffImage)
        _parts.SwitchOffImage->setVisible(!isOn);
    const double indicatorX = isOn ? _indicatorOnX : _indicatorOffX;
    const double onWidth = isOn ? _backgroundWidth : 0;
    const double offWidth = isOn ? 0 : _backgroundWidth;
    const auto setSize = [height = _backgroundHeight](QPointer<QQuickItem> item, double width) {
        if (item)
            item->setSize({width, height});
    };
    // The earlier slide has to end first: it would go on moving the same items, and the new slide
    // reads its starting position and widths from them below.
    Clear();
    if (!animate) {
        SetIndicatorX(indicatorX);
        setSize(_parts.OnBackgroundRect, onWidth);
        setSize(_parts.OffBackgroundRect, offWidth);
        OnSwitchChanged(isOn);
        return;
    }
    using Platform::Tweens::Value;
    const auto width = [](const QPointer<QQuickItem>& item) { return item ? static_cast<float>(item->width()) : 0.f; };
    const auto slide = Platform::Tweens::NewSequence(this);
    slide->Join(*Value(this, static_cast<float>(IndicatorX()), static_cast<float>(indicatorX),
                       AnimationDuration.TotalSeconds(), [this](float x) { SetIndicatorX(x); }));
    slide->Join(*Value(this, width(_parts.OnBackgroundRect), static_cast<float>(onWidth),
                       AnimationDuration.TotalSeconds(),
                       [setSize, item = _parts.OnBackgroundRect](float w) { setSize(item, w); }));
    slide->Join(*Value(this, width(_parts.OffBackgroundRect), static_cast<float>(offWidth),
                       AnimationDuration.TotalSeconds(),
                       [setSize, item = _parts.OffBackgroundRect](float w) { setSize(item, w); }));
    slide->OnComplete(Weak(this, [this, isOn] { OnSwitchChanged(isOn); }));
    _tweens.push_back(slide);
}

void UiSwitchButton::OnSwitchChanged(bool isOn)
{
    (isOn ? OnSwitchOnEvent : OnSwitchOffEvent).Raise();
}

void UiSwitchButton::Clear()
{
    // The list is emptied before the kills, so a slide added while one of them runs is neither
    // lost nor able to disturb this loop.
    for (const auto& tween : std::exchange(_tweens, {}))
        if (tween->IsActive())
            tween->Kill(true);
}

} // namespace Quadrel::Engine
