/*
 * Shows the weekly top lists on three tabs: this week, last week and the rules. Awake wires the
 * buttons, writes the fixed texts and builds three list panels for each week, leaving every tab
 * hidden. An Open call then shows one tab and, for the two weeks, fills its panels. `_expiry` is
 * set only while this week's tab is open, and it alone decides whether Update keeps the countdown
 * running. Presses go out to the listener, and nothing here switches tabs by itself.
 */
#include "Core/View/Concrete/Leaderboard/Top25View.h"

#include "Core/View/Concrete/Leaderboard/Top25Panel.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Format.h"

#include <QQuickItem>
#include <QVariantMap>

namespace Quadrel::Core {

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The position in this array is the tab's number: it picks the `tab0` to `tab2` button, the entry
// in `Panels` and the index given to OnTabSelected, so both arrays must keep the same order.
constexpr std::array<const char*, 3> TabTexts{"top100_tab_current_week", "top100_tab_previous_week",
                                              "top100_tab_rules"};
constexpr std::array<const char*, 3> Panels{"currentPanel", "previousPanel", "rulesPanel"};

// Pads to two places for the clock form: 7 gives "07" and 42 stays "42". Meant for values from 0
// up.
std::string TwoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

void Top25View::Awake()
{
    MonoView::Awake();
    for (int i = 0; i < static_cast<int>(TabTexts.size()); ++i) {
        auto& tab = Engine::UiButton::Attach(GetNode(), Field(("tab" + std::to_string(i)).c_str()));
        tab.Item()->setProperty("text", Q(Util::Localized(TabTexts[static_cast<std::size_t>(i)])));
        // The listener is looked up at the press and not here, so it may be set or replaced after
        // Awake.
        tab.AddOnClickListener(Weak(this, [this, i] {
            if (const auto listener = _listener.Lock())
                listener->OnTabSelected(i);
        }));
    }
    auto& close = Engine::UiButton::Attach(GetNode(), Field("closeButton"));
    close.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnClosed();
    }));
    Platform::SetPlainText(Field("titleText"), Util::Localized("top100_title"));
    std::string rules;
    // The rule keys count from 1, so RuleCount 5 reads `top100_rulestab_rule_1` to
    // `top100_rulestab_rule_5`. Raising the count needs a text for each new number.
    for (int i = 1; i <= RuleCount; ++i)
        rules += "<sprite=\"icons\" index=7> " + Util::Localized(Runtime::Format("top100_rulestab_rule_{0}", i)) +
                 "<br><br>";
    Platform::SetMarkup(Field("rulesText"), rules);
    for (std::size_t i = 0; i < _current.size(); ++i) {
        _current[i] = std::make_unique<Top25Panel>(Field(("current" + std::to_string(i)).c_str()));
        _previous[i] = std::make_unique<Top25Panel>(Field(("previous" + std::to_string(i)).c_str()));
        // The raw pointer stays valid because the view owns the panels and replaces none after
        // Awake, and the callback is tied to the view's own life.
        for (Top25Panel* panel : {_current[i].get(), _previous[i].get()})
            panel->OnMoved(Weak(this, [panel] { panel->UpdatePinnedRows(); }));
        // Each list scrolls under the finger.
        for (const std::string& name : {"current" + std::to_string(i), "previous" + std::to_string(i)})
            if (auto* list = qvariant_cast<QQuickItem*>(Field(name.c_str()).property("list")))
                Platform::AddTouchTarget(GetNode(), *list).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
    }
    // No tab has the index -1, so this hides all three panels and clears each `selected` until an
    // Open call picks one.
    ShowTab(-1);
}

void Top25View::ShowTab(int index)
{
    for (int i = 0; i < static_cast<int>(Panels.size()); ++i) {
        Field(Panels[static_cast<std::size_t>(i)]).setVisible(i == index);
        Field(("tab" + std::to_string(i)).c_str()).setProperty("selected", i == index);
    }
}

void Top25View::OpenCurrentWeekTab(const Top25List& tournament, const Top25List& safe, const Top25List& chips,
                                   std::int64_t expireTime, const std::string& myUserId)
{
    ShowTab(0);
    FillLists(_current, tournament, safe, chips, myUserId);
    _expiry = DateTime::FromUnixMilliseconds(expireTime).ToLocalTime();
    // A count of seconds left is never shown below 0, so -1 matches none and the refresh below
    // writes the text at once.
    _shownSeconds = -1;
    RefreshCountdown();
}

void Top25View::OpenPrevWeekTab(const Top25List& tournament, const Top25List& safe, const Top25List& chips,
                                const std::string& myUserId)
{
    ShowTab(1);
    // Without an expiry, Update and UpdateDueIn have nothing to do, so the countdown rests while
    // another tab is open.
    _expiry.reset();
    FillLists(_previous, tournament, safe, chips, myUserId);
}

// The panel order 0, 1, 2 matches the numbers of the list types, and both weeks use it.
void Top25View::FillLists(const std::array<std::unique_ptr<Top25Panel>, 3>& panels, const Top25List& tournament,
                          const Top25List& safe, const Top25List& chips, const std::string& myUserId)
{
    panels[0]->Fill(Top100LeaderboardType::Vedozo, tournament, myUserId);
    panels[1]->Fill(Top100LeaderboardType::Safe, safe, myUserId);
    panels[2]->Fill(Top100LeaderboardType::Chip, chips, myUserId);
}

void Top25View::OpenRulesTab()
{
    ShowTab(2);
    _expiry.reset();
}

// From a full day up the text counts days and hours, below that it is a clock. 90,000 seconds give
// 1 day and 1 hour, 86,400 give 1 day with the hour part left out, and 3,725 give 01:02:05 with
// `lastDay` set.
std::string Top25View::CountdownText(TimeSpan left, bool& lastDay)
{
    constexpr std::int64_t SecondsPerDay = 86'400;
    const auto total = static_cast<std::int64_t>(left.TotalSeconds());
    lastDay = total < SecondsPerDay;
    std::string text = Util::Localized("top100_remaining_time");
    if (!lastDay) {
        text += std::to_string(left.Days()) + " " + Util::Localized("top100_counter_day");
        if (left.Hours() >= 1)
            text += " " + std::to_string(left.Hours()) + " " + Util::Localized("top100_counter_hour");
        return text;
    }
    return text + TwoDigits(left.Hours()) + ":" + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}

std::string Top25View::Countdown() const
{
    return Field("countdownText").property("text").toString().toStdString();
}

std::optional<double> Top25View::UpdateDueIn() const
{
    if (!_expiry)
        return std::nullopt;
    // The countdown shows whole seconds: the next one is due when the fraction of this one has run out.
    const double left = (*_expiry - DateTime::Now()).TotalSeconds();
    // Past the expiry no further update is asked for, in step with RefreshCountdown, which then
    // leaves the text alone.
    if (left < 0)
        return std::nullopt;
    return UntilNextWholeSecond(left);
}

void Top25View::Update()
{
    if (_expiry)
        RefreshCountdown();
}

// Reads `_expiry` without a check, so callers make sure it is set.
void Top25View::RefreshCountdown()
{
    const TimeSpan left = *_expiry - DateTime::Now();
    // The countdown stops at the end of the week; the screen then asks for the new lists.
    if (left < TimeSpan::Zero())
        return;
    const auto seconds = static_cast<std::int64_t>(left.TotalSeconds());
    // Update may run more often than once a second; the text is rebuilt only when the whole second
    // changes.
    if (seconds == _shownSeconds)
        return;
    _shownSeconds = seconds;
    bool lastDay = false;
    QQuickItem& countdown = Field("countdownText");
    Platform::SetPlainText(countdown, CountdownText(left, lastDay));
    countdown.setProperty("lastDay", lastDay);
}

} // namespace Quadrel::Core
