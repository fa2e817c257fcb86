/*
 * Serves a table's view of a player straight from the account store and keeps no balance of its
 * own. RecordHand makes all its changes to the account in one Update, collects the results in
 * locals, and only then sends the messages. Send reaches the connection attached at that moment.
 */
#include "Human.h"

#include "sandbox/GameServer/Connection.h"
#include "sandbox/GameServer/Play/LevelJson.h"
#include "sandbox/State/AccountStore.h"
#include "sandbox/State/Weeks.h"

#include "Runtime/IClock.h"

namespace Sandbox {

std::int64_t Human::Chips() const
{
    // A user without an account counts as having no chips.
    const std::optional<Account> account = _accounts.Find(Uid());
    return account ? account->Chips : 0;
}

void Human::AddChips(std::int64_t delta)
{
    _accounts.Update(Uid(), [&](Account& account) { account.Chips += delta; });
}

std::int64_t Human::TotalExperience() const
{
    const std::optional<Account> account = _accounts.Find(Uid());
    return account ? account->TotalExperience : 0;
}

void Human::RecordHand(std::int64_t experience, const HandOutcome& outcome)
{
    LevelProgress before;
    LevelProgress after;
    Json achieved = Json::array();
    const std::int64_t now = _clock.UtcNow().ToUnixMilliseconds();
    // The lambda fills before, after and achieved by reference, so the messages can be built once
    // the update is over.
    const bool known = _accounts.Update(Uid(), [&](Account& account) {
        // Has to be read before the experience is added, since a new level shows only as a
        // difference between before and after.
        before = ProgressOf(account.TotalExperience);
        account.TotalExperience += experience;
        ++account.GameCount;
        account.WinCount += outcome.Won ? 1 : 0;
        account.PairFinishes += outcome.InPairs ? 1 : 0;
        account.WildFinishes += outcome.WithWild ? 1 : 0;
        if (outcome.ChipsWon > 0 || outcome.WonSafe)
            AddToWeek(account, now, {.ChipsWon = outcome.ChipsWon, .SafesWon = outcome.WonSafe ? 1 : 0});
        after = ProgressOf(account.TotalExperience);
        if (after.Level > before.Level)
            account.Chips += after.ChipPrize;
        // Runs after the counters are raised, so this hand can complete a goal. The emplace
        // succeeds once per goal id, which keeps the reward from being paid twice: with a limit of
        // 10, a count going from 9 to 10 pays, and at 11 the id is already there.
        for (const AchievementGoal& goal : _goals)
            if (CountOf(account, goal.Counts) >= goal.Limit && account.Achievements.emplace(goal.Id, now).second) {
                account.Chips += goal.Reward;
                achieved.push_back(Json{{"code", goal.Id}, {"chip", goal.Reward}});
            }
    });
    if (known && !achieved.empty()) {
        Json message = Wire::Message(MessageId::Achievement);
        message["achievements"] = achieved;
        Send(message);
    }
    if (!known || after.Level == before.Level)
        return;
    Json levelUp = Wire::Message(MessageId::LevelUp);
    levelUp["prize"] = after.ChipPrize;
    levelUp["levelName"] = after.LevelName;
    levelUp["level"] = after.Level;
    levelUp["exp"] = after.Exp;
    levelUp["totalExp"] = after.TotalExp;
    levelUp["requiredExp"] = after.RequiredExp;
    levelUp["percentage"] = after.Percentage;
    Send(levelUp);
}

void Human::Send(const Json& message)
{
    // With no live connection the message is dropped, not queued.
    if (const std::shared_ptr<Connection> connection = _connection.lock())
        connection->Send(message);
}

} // namespace Sandbox
