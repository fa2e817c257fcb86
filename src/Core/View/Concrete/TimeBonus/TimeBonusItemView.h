#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/TimeBonus/ITimeBonusListener.h"
#include "Core/View/Interface/TimeBonus/ITimeBonusView.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Subscriptions.h"

#include <QPointer>

#include <string>

namespace Quadrel::Core {

/// One stage of the chest's list: its prize and time while it is to come or counting, "collect" when ready, "won"
/// once claimed. Fields of its QML item: `darkBg`, `lightBg`, the chest pictures `openChest`, `closedChest` and
/// `disabledChest`, the texts `remainingTimeText`, `prizeText`, `wonText`, `completedTimeText`, and `timer`, whose
/// `fill` property runs from 1 (full) to 0.
class TimeBonusItemView final
{
public:
    /// mm:ss below an hour, else hh:mm:ss with whole days counted as hours, so that a day-long cool-down never reads
    /// as a short one.
    static std::string ClockText(int seconds);
    /// How much of `whole` `part` is, from 0 to 1; 0 when there is no whole.
    static float Fraction(double part, double whole);

    enum class TimeBonusState : std::int32_t { Disabled = 0, Ticking = 1, CanClaim = 2, Claimed = 3 };

    TimeBonusItemView() = default;
    explicit TimeBonusItemView(QQuickItem& item);

    void Initialize(std::int64_t prize, bool claimed, bool ticking, int totalTime, int passedTime);
    void SetBackground(bool light);
    void Open();
    void Tick(int remaining);

    TimeBonusState State() const { return _state; }
    QQuickItem* Item() const { return _item; }

    /// Writes the row's texts for its state again, in the current language.
    void Prepare();

private:
    QQuickItem* Child(const char* field) const;
    void SetVisible(const char* field, bool visible) const;
    void SetText(const char* field, const std::string& text) const;
    void SetFill(float fill) const;

    QPointer<QQuickItem> _item;
    TimeBonusState _state = TimeBonusState::Disabled;
    int _totalTime = 0;
    int _passedTime = 0;
    std::string _chipPrize;
};

} // namespace Quadrel::Core
