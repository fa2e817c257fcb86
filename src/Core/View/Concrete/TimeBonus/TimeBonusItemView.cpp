/*
 * Draws one stage row from a small state: TimeBonusState, the stage's total and passed seconds,
 * and the prize as text. Initialize and Open change the state and then call Prepare, which
 * rewrites the row from those fields and so can also be called alone after a change of language.
 * Tick is the light path between them, touching only the fill and the clock. A missing item or
 * field is skipped without an error.
 */
#include "Core/View/Concrete/TimeBonus/TimeBonusItemView.h"

#include "Core/Model/TimeBonus/TimeBonusModel.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Animations/MoveChipAnimation.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/InputFieldFormatter.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

constexpr int SecondsPerHour = 3600;

} // namespace

// One row

TimeBonusItemView::TimeBonusItemView(QQuickItem& item) : _item(&item) {}

QQuickItem* TimeBonusItemView::Child(const char* field) const
{
    if (!_item)
        return nullptr;
    // The cast gives null when the property is absent or holds something other than an item, which
    // the setters take as nothing to do.
    return qvariant_cast<QQuickItem*>(_item->property(field));
}

void TimeBonusItemView::SetVisible(const char* field, bool visible) const
{
    if (QQuickItem* child = Child(field))
        child->setVisible(visible);
}

void TimeBonusItemView::SetText(const char* field, const std::string& text) const
{
    if (QQuickItem* child = Child(field))
        Platform::SetPlainText(*child, text);
}

void TimeBonusItemView::SetFill(float fill) const
{
    if (QQuickItem* timer = Child("timer"))
        timer->setProperty("fill", fill);
}

void TimeBonusItemView::Initialize(std::int64_t prize, bool claimed, bool ticking, int totalTime, int passedTime)
{
    // Claimed wins over ticking, and a row that is neither is disabled. CanClaim is reached only
    // through Open.
    _state = claimed ? TimeBonusState::Claimed : ticking ? TimeBonusState::Ticking : TimeBonusState::Disabled;
    _totalTime = totalTime;
    _passedTime = passedTime;
    _chipPrize = std::to_string(prize);
    SetText("prizeText", _chipPrize);
    Prepare();
}

void TimeBonusItemView::SetBackground(bool light)
{
    SetVisible("lightBg", light);
    SetVisible("darkBg", !light);
}

void TimeBonusItemView::Open()
{
    // With no time passed, Prepare writes the stage's full length in `remainingTimeText`, which
    // stays visible until the stage is claimed.
    _passedTime = 0;
    _state = TimeBonusState::CanClaim;
    Prepare();
}

void TimeBonusItemView::Tick(int remaining)
{
    // Kept, so that texts written again (a change of language) show the time reached.
    _passedTime = _totalTime - remaining;
    // With 150 of 600 seconds remaining, 450 have passed, the fraction is 0.75 and the fill is
    // 0.25.
    SetFill(1 - Fraction(_totalTime - remaining, _totalTime));
    SetText("remainingTimeText", ClockText(remaining));
}

void TimeBonusItemView::Prepare()
{
    // `wonText` and `prizeText` exclude each other; `wonText` serves both as the call to collect
    // and as the note that the prize was won.
    const bool won = _state == TimeBonusState::CanClaim || _state == TimeBonusState::Claimed;
    SetVisible("wonText", won);
    SetVisible("prizeText", !won);
    SetVisible("completedTimeText", _state == TimeBonusState::Claimed);
    SetVisible("remainingTimeText", _state != TimeBonusState::Claimed);
    SetText("remainingTimeText", ClockText(_totalTime - _passedTime));
    const char* chest = "disabledChest";
    switch (_state) {
    case TimeBonusState::Disabled: SetText("prizeText", Util::Localized("time_chest_detail")); break;
    case TimeBonusState::Ticking:
        SetFill(1 - Fraction(_passedTime, _totalTime));
        SetText("prizeText", _chipPrize + Util::Localized("time_chest_chip"));
        chest = "closedChest";
        break;
    case TimeBonusState::CanClaim:
        SetFill(0);
        SetText("wonText", Util::Localized("collect"));
        chest = "openChest";
        break;
    case TimeBonusState::Claimed:
        SetFill(0);
        SetText("wonText", Util::Localized("time_chest_won"));
        chest = "openChest";
        break;
    }
    for (const char* picture : {"openChest", "closedChest", "disabledChest"})
        SetVisible(picture, picture == chest);
}

std::string TimeBonusItemView::ClockText(int seconds)
{
    // A negative remainder, from a timer that ran over, reads as zero.
    seconds = std::max(seconds, 0);
    if (seconds < SecondsPerHour)
        return Util::FormatDate(seconds);
    // 3725 seconds give 01:02:05, and 90000 give 25:00:00, since the hours are not wrapped at a
    // day.
    return Runtime::Format("{0:00}:{1:00}:{2:00}", seconds / SecondsPerHour, seconds % SecondsPerHour / 60,
                           seconds % 60);
}

float TimeBonusItemView::Fraction(double part, double whole)
{
    // The test on `whole` avoids a division by zero, and the clamp keeps the fill in range when
    // more time has passed than the stage lasts.
    return whole > 0 ? static_cast<float>(std::clamp(part / whole, 0.0, 1.0)) : 0.0f;
}

} // namespace Quadrel::Core
