#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/IPointerDownHandler.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/TimeSpan.h"

#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <vector>

namespace Quadrel::Engine {

/// An on/off switch whose indicator slides between two ends while the "on" colour grows behind it. A press anywhere
/// on it toggles it.
///
/// Its QML lays the indicator out in the off position; the switch spends its first frame measuring that, and the
/// on position mirrors it about the centre. Changes asked for before the measurement are applied once it is done,
/// also when the switch was switched off and on again meanwhile. Its "on" and "off" marks read the current language's
/// `OnTextKey` and `OffTextKey` and follow a change of language.
class UiSwitchButton final : public Platform::Component, public Platform::IPointerDownHandler
{
public:
    struct Parts
    {
        QPointer<QQuickItem> BackgroundImage;
        QPointer<QQuickItem> ToggleIndicator;
        QPointer<QQuickItem> OnBackgroundRect;
        QPointer<QQuickItem> OffBackgroundRect;
        QPointer<QQuickItem> SwitchOnImage;
        QPointer<QQuickItem> SwitchOffImage;
    };

    static constexpr const char* OnTextKey = "switch_on";
    static constexpr const char* OffTextKey = "switch_off";

    explicit UiSwitchButton(Parts parts) : _parts(std::move(parts)) {}
    /// A switch on a `Switch` widget of a view (assets/Widgets/Switch.qml), on a node that catches the pointer.
    static UiSwitchButton& Attach(Platform::Node& view, QQuickItem& widget);

    void OnPointerDown(const Platform::PointerEvent& event) override;

    void SetToggle(bool isOn, bool notify);
    void SetToggleImmediate(bool isOn, bool notify);
    bool IsOn() const { return _isOn; }
    /// Applies a changed value at once and notifies.
    void SetIsOn(bool isOn);
    /// The one callback that hears changes that notify.
    void ValueChanged(std::function<void(bool)> callback) { _onValueChanged = std::move(callback); }
    void OnTogglePressed() { SetToggle(!_isOn, true); }
    void OnSwitchChanged(bool isOn);
    /// Ends the running slide where it would end.
    void Clear();

    bool IsMeasured() const { return _measured; }
    double IndicatorOnX() const { return _indicatorOnX; }
    double IndicatorOffX() const { return _indicatorOffX; }

    Runtime::TimeSpan AnimationDuration = Runtime::TimeSpan::FromSeconds(0.2);
    Runtime::Event<> OnSwitchOnEvent;
    Runtime::Event<> OnSwitchOffEvent;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Change
    {
        bool Value;
        bool Animate;
        bool Notify;
    };

    Platform::Routine Measure();
    void Apply(Change change);
    void Move(bool isOn, bool animate);
    void Label();
    /// The indicator's x relative to its parent's centre, which is where the two ends mirror.
    double IndicatorX() const;
    void SetIndicatorX(double x);

    Parts _parts;
    double _indicatorOnX = 0;
    double _indicatorOffX = 0;
    double _backgroundWidth = 0;
    double _backgroundHeight = 0;
    bool _isOn = false;
    bool _measured = false;
    std::function<void(bool)> _onValueChanged;
    /// The texts' language, while enabled.
    Subscriptions _languageChanged;
    Platform::RoutineHandle _drawingRoutine;
    std::vector<Change> _waiting;
    std::vector<Platform::TweenHandle> _tweens;
};

} // namespace Quadrel::Engine
