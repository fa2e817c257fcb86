#pragma once

#include "Core/View/Concrete/Leaderboard/Top25Panel.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Leaderboard/ITop25Listener.h"
#include "Core/View/Interface/Leaderboard/ITop25View.h"
#include "Runtime/Handle.h"

#include <QPointer>

#include <array>
#include <memory>
#include <optional>

namespace Quadrel::Core {

/// The weekly top lists' looks. Fields of its QML: `titleText`, the UiButtons `tab0` to `tab2` (each with
/// `selected`) and `closeButton`, the panels `currentPanel`, `previousPanel` and `rulesPanel`, the lists
/// `current0` to `current2` and `previous0` to `previous2` (tournament, safe, chips; see `Top25Panel`),
/// `countdownText` and `rulesText`.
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
    /// Lists 0 to 2 (tournament, safe, chips) of this week's or last week's tab.
    Top25Panel& CurrentWeekList(int index) const { return *_current.at(static_cast<std::size_t>(index)); }
    Top25Panel& PreviousWeekList(int index) const { return *_previous.at(static_cast<std::size_t>(index)); }

protected:
    void Awake() override;
    /// Counts the time left down once a second while this week's panel shows.
    void Update() override;
    std::optional<double> UpdateDueIn() const override;

private:
    void ShowTab(int index);
    void RefreshCountdown();

    void FillLists(const std::array<std::unique_ptr<Top25Panel>, 3>& panels, const Top25List& tournament,
                   const Top25List& safe, const Top25List& chips, const std::string& myUserId);

    Handle<ITop25Listener> _listener;
    std::array<std::unique_ptr<Top25Panel>, 3> _current;
    std::array<std::unique_ptr<Top25Panel>, 3> _previous;
    std::optional<DateTime> _expiry;
    std::int64_t _shownSeconds = -1;
};

} // namespace Quadrel::Core
