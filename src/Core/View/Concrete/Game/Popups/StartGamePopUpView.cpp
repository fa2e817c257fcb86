/*
 * Runs the popup shown before a game: it writes the stake, pot and commission figures, passes
 * button presses to the listener and counts down to the start. Awake has to run first, because it
 * finds the items and buttons that the other methods write to. Show begins with Reset, so text,
 * button states and a timer set before it are lost; callers set them afterwards. Hide stops the
 * countdown but leaves the figures, and the Reset that empties them follows when the close
 * animation has completed. _countdown is the shared state: StartTimer, Reset, Hide and the routine
 * itself keep it empty unless a countdown is pending.
 */
#include "Core/View/Concrete/Game/Popups/StartGamePopUpView.h"

#include "Core/Utils/Constants.h"
#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

void StartGamePopUpView::Awake()
{
    AnimatedPopupMonoView::Awake();
    _wrapper = &Field("popupWrapper");
    _info = &Field("infoText");
    // Takes the listener's method as a member pointer, so one lambda wires both buttons. The
    // listener is looked up at the press, not here, so one that is set or replaced after Awake
    // still gets the call, and a press without a listener does nothing.
    const auto attach = [this](const char* field, void (IStartGamePopUpListener::*press)(), std::string_view term) {
        auto& button = Engine::UiButton::Attach(GetNode(), Field(field));
        button.AddOnClickListener(Weak(this, [this, press] {
            if (const auto listener = _listener.Lock())
                ((*listener).*press)();
        }));
        button.Item()->setProperty("text", QString::fromStdString(Util::Localized(term)));
        return &button;
    };
    _leave = attach("leaveButton", &IStartGamePopUpListener::OnLeaveButtonPressed, "game_start_leave");
    _start = attach("startButton", &IStartGamePopUpListener::OnStartGameButtonPressed, "game_start_start");
    // The two captions are optional: a QML without them is accepted, while the names fetched
    // through Field are used without a null test.
    if (QQuickItem* caption = OptionalField("stakeCaption"))
        Platform::SetPlainText(*caption, Util::Localized("game_start_stake"));
    if (QQuickItem* caption = OptionalField("potCaption"))
        Platform::SetPlainText(*caption, Util::Localized("game_start_safe"));
}

AnimatedPopupData StartGamePopUpView::GetAnimatedPopupData()
{
    return {.Content = _wrapper,
            .StartDelayTime = 0,
            .LeftButton = _leave ? _leave->Item() : nullptr,
            .RightButton = _start ? _start->Item() : nullptr};
}

// Reads the line back from the item, so it also returns countdown text, which _infoStr does not
// hold.
std::string StartGamePopUpView::InfoText() const
{
    return _info ? _info->property("text").toString().toStdString() : std::string();
}

void StartGamePopUpView::SetInfo(const std::string& text)
{
    if (_info)
        Platform::SetPlainText(*_info, text);
}

void StartGamePopUpView::SetText(const std::string& infoKey, std::int64_t betAmount, std::int64_t potAmount,
                                 int commissionPercent)
{
    // The key is kept rather than the translated text, so that OnLanguageUpdate can translate the
    // same line again.
    _infoStr = infoKey;
    SetInfo(infoKey.empty() ? std::string() : Util::Localized(infoKey));
    Platform::SetPlainText(Field("stakeText"), Util::NumberToString(betAmount));
    Platform::SetPlainText(Field("potText"), Util::ChipFormat(potAmount, false, false));
    Platform::SetPlainText(Field("commissionText"), Util::LocalizedFormat(CommissionTextKey, commissionPercent));
}

void StartGamePopUpView::OnLanguageUpdate(std::int64_t betAmount, std::int64_t potAmount, int commissionPercent)
{
    // Brings back the line of the last SetText; a running countdown writes its own line over it at
    // its next tick.
    SetText(_infoStr, betAmount, potAmount, commissionPercent);
    if (const auto leave = _leave.Lock())
        leave->Item()->setProperty("text", QString::fromStdString(Util::Localized("game_start_leave")));
    if (const auto start = _start.Lock())
        start->Item()->setProperty("text", QString::fromStdString(Util::Localized("game_start_start")));
    if (QQuickItem* caption = OptionalField("stakeCaption"))
        Platform::SetPlainText(*caption, Util::Localized("game_start_stake"));
    if (QQuickItem* caption = OptionalField("potCaption"))
        Platform::SetPlainText(*caption, Util::Localized("game_start_safe"));
}

void StartGamePopUpView::SetLeaveButtonActive(bool isActive)
{
    if (const auto leave = _leave.Lock())
        leave->SetActive(isActive);
}

void StartGamePopUpView::SetStartButtonActive(bool isActive)
{
    if (const auto start = _start.Lock())
        start->SetActive(isActive);
}

// Leaves both buttons inactive, so whoever shows the popup has to enable them again. The rule and
// backgrounds set by SetPotInfo are not touched.
void StartGamePopUpView::Reset()
{
    // The empty key shows no line: a bare "0" would be a placeholder on screen.
    SetText({}, 0, 0, 0);
    if (_countdown)
        StopRoutine(_countdown);
    _countdown = {};
    SetLeaveButtonActive(false);
    SetStartButtonActive(false);
}

void StartGamePopUpView::StartTimer(float duration)
{
    // A call on an inactive view is dropped, not postponed, and leaves _countdown as it was.
    if (!IsActiveAndEnabled())
        return;
    // Without this stop, two routines would write the info line in turn and both would report
    // their end.
    if (_countdown)
        StopRoutine(_countdown);
    // A duration of 0 asks for the usual countdown; a fraction of a second is dropped.
    const float seconds = duration == 0 ? Constants::StartGamePopUp::CountdownDuration : duration;
    _countdown = StartRoutine(Countdown(TimeSpan::FromSeconds(std::trunc(seconds))));
}

Platform::Routine StartGamePopUpView::Countdown(TimeSpan duration)
{
    // A duration of 3 shows 3, 2 and 1 for a second apiece, then reports the end. A duration of 0
    // skips the loop and reports start and end one after the other.
    TimeSpan left = duration;
    SetInfo(Util::LocalizedFormat(Constants::StartGamePopUp::WaitingForTimer, left.WholeSeconds()));
    if (const auto listener = _listener.Lock())
        listener->OnCountdownStarted();
    while (left > TimeSpan::Zero()) {
        SetInfo(Util::LocalizedFormat(Constants::StartGamePopUp::WaitingForTimer, left.WholeSeconds()));
        // The equality relies on StartTimer's truncation: 2.5 becomes 2 and passes through 1,
        // whereas 2.5 itself would go 1.5, 0.5 and miss the tick. Leaving is thus barred during
        // the last second.
        if (left == Tick)
            SetLeaveButtonActive(false);
        left -= Tick;
        co_await Platform::Wait::Seconds{Tick.TotalSeconds()};
    }
    // Cleared before the listener hears of the end: if it starts a new timer from there, clearing
    // afterwards would drop the new routine's handle.
    _countdown = {};
    if (const auto listener = _listener.Lock())
        listener->OnTimerFinished();
}

void StartGamePopUpView::SetPotInfo(bool isSafeAvailable, int minPlayerCountForSafe)
{
    _isSafeAvailable = isSafeAvailable;
    _minPlayerCountForSafe = minPlayerCountForSafe;
    Platform::SetPlainText(Field("potRuleText"),
                           isSafeAvailable ? Util::LocalizedFormat("game_start_pot_break_rule", minPlayerCountForSafe)
                                           : Util::Localized("game_pot_not_available"));
    Field("safeBackground").setVisible(isSafeAvailable);
    Field("emptyLayout").setVisible(!isSafeAvailable);
}

// Rises in a straight line from 105 to 130 and stays within those bounds outside the allowed
// aspects. With limits of 1.5 and 2.5, an aspect of 2 gives t = 0.5 and a height of 117.5.
double StartGamePopUpView::WrapperHeight(float aspect, float minAspect, float maxAspect)
{
    // Equal limits would divide by zero below.
    if (maxAspect <= minAspect)
        return WrapperBaseHeight;
    const float t = std::clamp((aspect - minAspect) / (maxAspect - minAspect), 0.0f, 1.0f);
    return WrapperBaseHeight + WrapperAspectRise * t;
}

Task<> StartGamePopUpView::Show()
{
    Reset();
    // Wider screens lift the popup a little, clear of the seats beside the rack.
    if (const Engine::ScreenHandler* screen = Engine::ScreenHandler::Existing(); screen && _wrapper)
        if (QQuickItem* root = Root())
            root->setProperty("wrapperY", WrapperHeight(screen->CurrentAspectRatio(), screen->MinAspectRatio,
                                                        screen->MaxAspectRatio));
    return AnimatedPopupMonoView::Show();
}

Task<> StartGamePopUpView::Hide()
{
    // The stake and the safe stay as they were while the popup fades: emptied now, a player would read a stake of 0.
    // Only the countdown stops at once, so that it reports no end for a popup that is going.
    if (_countdown)
        StopRoutine(_countdown);
    _countdown = {};
    return AnimatedPopupMonoView::Hide();
}

// Does the emptying that Hide puts off until the fade is over.
void StartGamePopUpView::OnCloseAnimationCompleted()
{
    Reset();
}

} // namespace Quadrel::Core
