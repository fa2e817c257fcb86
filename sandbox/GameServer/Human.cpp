#include "Human.h"

#include "sandbox/GameServer/Play/Levels.h"
#include "sandbox/GameServer/Session.h"
#include "sandbox/State/AccountStore.h"

namespace Sandbox {

std::int64_t Human::Chips() const
{
    const std::optional<Account> account = _accounts.Find(Uid());
    return account ? account->Chips : 0;
}

void Human::AddChips(std::int64_t delta)
{
    std::optional<Account> account = _accounts.Find(Uid());
    if (!account)
        return;
    account->Chips += delta;
    _accounts.Save(*account);
}

std::int64_t Human::TotalExperience() const
{
    const std::optional<Account> account = _accounts.Find(Uid());
    return account ? account->TotalExperience : 0;
}

void Human::RecordHand(std::int64_t experience, bool won)
{
    std::optional<Account> account = _accounts.Find(Uid());
    if (!account)
        return;
    const Level before = Level::Of(account->TotalExperience);
    account->TotalExperience += experience;
    ++account->GameCount;
    if (won)
        ++account->WinCount;
    const Level after = Level::Of(account->TotalExperience);
    if (after.Number > before.Number)
        account->Chips += after.ChipPrize;
    _accounts.Save(*account);
    if (after.Number == before.Number)
        return;
    Json levelUp = Wire::Message(1100);
    levelUp["prize"] = after.ChipPrize;
    levelUp["levelName"] = after.Name;
    levelUp["level"] = after.Number;
    levelUp["exp"] = after.Experience;
    levelUp["totalExp"] = after.TotalExperience;
    levelUp["requiredExp"] = after.Required;
    levelUp["percentage"] = after.Percentage;
    Send(levelUp);
}

void Human::Send(const Json& message)
{
    if (const std::shared_ptr<Session> session = _session.lock())
        session->Send(message);
}

} // namespace Sandbox
