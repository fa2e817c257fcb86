/*
 * Tracks each user's place in a fixed series of timed rewards and pays out on a claim. No timer
 * runs: State and Claim both go through ProgressOf, which creates the record or ends a finished
 * cool-down before anything is read. Progress lives in memory only, by user id, while the chips go
 * to the account store.
 */
#include "TimeBonus.h"

#include "sandbox/State/AccountStore.h"

#include <algorithm>
#include <array>

namespace Sandbox {
namespace {

struct Phase
{
    int Reward;
    int Seconds;
};
constexpr std::array<Phase, 3> Phases = {Phase{100, 300}, Phase{250, 600}, Phase{500, 900}};
constexpr Runtime::TimeSpan CoolDown = Runtime::TimeSpan::FromHours(1);
constexpr int NotReady = 1;

int SecondsUntil(Runtime::TimeSpan when, Runtime::TimeSpan now)
{
    // Rounds up, so that a wait of 0.2 seconds shows as 1 and not as 0 while a claim would still
    // be refused; a moment already past gives 0.
    return std::max(0, static_cast<int>((when - now).TotalSeconds() + 0.999));
}

Json PhasesJson()
{
    Json phases = Json::array();
    for (const Phase& phase : Phases)
        phases.push_back(Json{{"reward", phase.Reward}, {"seconds", phase.Seconds}});
    return phases;
}

} // namespace

TimeBonus::Progress& TimeBonus::ProgressOf(std::int64_t uid)
{
    const auto [entry, added] = _progress.try_emplace(uid);
    if (added)
        entry->second.PhaseStart = Now();
    Progress& progress = entry->second;
    // The new round starts when the cool-down ended, not at this call. A user who comes back 400
    // seconds after that finds the first phase, 300 seconds long, already full.
    if (progress.CoolUntil && Now() >= *progress.CoolUntil)
        progress = Progress{.Phase = 0, .PhaseStart = *progress.CoolUntil};
    return progress;
}

Json TimeBonus::State(std::int64_t uid)
{
    const Progress& progress = ProgressOf(uid);
    Json state{{"reward", Phases[progress.Phase].Reward}, {"phases", PhasesJson()}};
    if (progress.CoolUntil) {
        const int remaining = SecondsUntil(*progress.CoolUntil, Now());
        state["remaining"] = remaining;
        state["state"] = "WAITING";
        state["waitFor"] = Json{{"reward", Phases.front().Reward}, {"remaining", remaining}};
    } else {
        state["remaining"] =
            SecondsUntil(progress.PhaseStart + Runtime::TimeSpan::FromSeconds(Phases[progress.Phase].Seconds), Now());
        state["state"] = "RUNNING";
    }
    return state;
}

Json TimeBonus::Claim(std::int64_t uid, IAccountStore& accounts)
{
    Progress& progress = ProgressOf(uid);
    const Phase& phase = Phases[progress.Phase];
    const Runtime::TimeSpan ready = progress.PhaseStart + Runtime::TimeSpan::FromSeconds(phase.Seconds);
    if (progress.CoolUntil || Now() < ready) {
        Json refused = Wire::Message(MessageId::TimeBonus, NotReady);
        refused["result"] = false;
        refused["addedChips"] = 0;
        // During a cool-down the wait runs to its end; otherwise it runs to the moment the phase
        // fills.
        refused["next"] =
            Json{{"reward", phase.Reward}, {"remaining", SecondsUntil(progress.CoolUntil.value_or(ready), Now())}};
        return refused;
    }
    // Paid before the progress moves, so an exception from the store leaves the phase unclaimed.
    accounts.Update(uid, [&](Account& account) { account.Chips += phase.Reward; });
    Json claimed = Wire::Message(MessageId::TimeBonus);
    claimed["result"] = true;
    claimed["addedChips"] = phase.Reward;
    ++progress.Phase;
    // Time beyond the full phase is not carried over: a chest ready at 300 seconds and claimed at
    // 1000 fills next at 1600.
    progress.PhaseStart = Now();
    if (progress.Phase == Phases.size()) {
        // Phase must be back in range before the next call, since it indexes Phases without a
        // check.
        progress.Phase = 0;
        progress.CoolUntil = Now() + CoolDown;
        const int remaining = static_cast<int>(CoolDown.TotalSeconds());
        claimed["next"] = Json{{"reward", Phases.front().Reward},
                               {"remaining", remaining},
                               {"state", "WAITING"},
                               {"waitFor", Json{{"reward", Phases.front().Reward}, {"remaining", remaining}}}};
    } else {
        claimed["next"] = Json{{"reward", Phases[progress.Phase].Reward},
                               {"remaining", Phases[progress.Phase].Seconds},
                               {"state", "RUNNING"}};
    }
    return claimed;
}

} // namespace Sandbox
