#include "Human.h"

#include "sandbox/GameServer/Connection.h"
#include "sandbox/GameServer/Play/LevelJson.h"
#include "sandbox/State/AccountStore.h"

namespace Sandbox {

std::int64_t Human::Chips() const
{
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

void Human::RecordHand(std::int64_t experience, bool won)
{
    LevelProgress before;
    LevelProgress after;
    const bool known = _accounts.Update(Uid(), [&](Account& account) {
        before = ProgressOf(account.TotalExperience);
        account.TotalExperience += experience;
        ++account.GameCount;
        if (won)
            ++account.WinCount;
        after = ProgressOf(account.TotalExperience);
        if (after.Level > before.Level)
            account.Chips += after.ChipPrize;
    });
    if (!known || after.Level == before.Level)
        return;
    Json levelUp = Wire::Message(1100);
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
    if (const std::shared_ptr<Connection> connection = _connection.lock())
        connection->Send(message);
}

} // namespace Sandbox
