#pragma once

#include "Platform/Tween/Tween.h"
#include "Runtime/Event.h"
#include "Runtime/Subscriptions.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Core {

/// The multiplier pop of the timed mode: two digits with the multiplier's icon. Values are shown clamped to 0..99.
class VuredMultiplierAnimation final : public Object
{
public:
    static constexpr int MaxMultiplier = 10;
    static constexpr int MaxShown = 99;

    /// `item` has the fields `firstDigit`, `secondDigit` (each with a `digit` to show) and `secondDigitParent`.
    explicit VuredMultiplierAnimation(QQuickItem& item);
    ~VuredMultiplierAnimation() override;

    /// The pop: the first digit shrinks, everything swells, the value changes, and all settle back.
    Platform::TweenHandle Play(int multiplier);
    /// Shows the value at once: one digit below 10, two digits from 10.
    void IncreaseMultiplier(int multiplier);
    /// Ends a pop under way, its digits back at their size, and shows the value at once.
    void Show(int multiplier);

private:
    QPointer<QQuickItem> _item;
    QPointer<QQuickItem> _first;
    QPointer<QQuickItem> _second;
    QPointer<QQuickItem> _secondParent;
    Platform::TweenHandle _sequence;
};

} // namespace Quadrel::Core
