#pragma once

#include "Core/View/Concrete/Leaderboard/Top25Rows.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Leaderboard/ITop25View.h"

#include <QPointer>

#include <array>
#include <optional>

namespace Quadrel::Core {

/// The weekly top lists' looks. Fields of its QML: `titleText`, the UiButtons `tab0` to `tab2` (each with
/// `selected`) and `closeButton`, the panels `currentPanel`, `previousPanel` and `rulesPanel`, the list models
/// `current0` to `current2` and `previous0` to `previous2` (tournament, safe, chips) with the titles
/// `currentTitle0`... and `previousTitle0`..., `countdownText` and `rulesText`. Names go into the models as plain
/// values; the user's own row is marked.
class Top25View final : public MonoView, public ITop25View
{
public:
    static constexpr int RuleCount = 5;

    void SetListener(Handle<ITop25Listener> listener) override { _listener = std::move(listener); }
    void OpenCurrentWeekTab(const Top25List& tournament, const Top25List& safe, const Top25List& chips,
                            std::int64_t expireTime, const std::string& myUserId) override;
    void OpenPrevWeekTab(const Top25List& tournament, const Top25List& safe, const Top25List& chips,
                         const std::string& myUserId) override;
    void OpenRulesTab() override;

    /// The countdown as shown for `left`, and whether it is in the last day's colour.
    static std::string CountdownText(TimeSpan left, bool& lastDay);
    std::string Countdown() const;

protected:
    void Awake() override;
    /// Counts the time left down once a second while this week's panel shows.
    void Update() override;

private:
    void ShowTab(int index);
    void RefreshCountdown();

    Handle<ITop25Listener> _listener;
    std::optional<DateTime> _expiry;
    std::int64_t _shownSeconds = -1;
};

} // namespace Quadrel::Core
