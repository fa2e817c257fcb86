#pragma once

#include "Runtime/IClock.h"
#include "sandbox/GameServer/Achievements.h"
#include "sandbox/GameServer/Play/Member.h"

#include <memory>

namespace Runtime {
class IClock;
}

namespace Sandbox {

class IAccountStore;
class Connection;

/// A signed-in user at a table. Chips and experience go straight to the account store, so one balance serves the
/// web API and the game; messages go to whichever connection the user has now.
class Human final : public Member
{
public:
    Human(std::int64_t uid, std::string name, IAccountStore& accounts, const AchievementGoals& goals,
          const Runtime::IClock& clock) :
        Member(uid, std::move(name)), _accounts(accounts), _goals(goals), _clock(clock)
    {}
    /// The goals are kept by reference: a temporary list would be gone before the first hand is counted.
    Human(std::int64_t uid, std::string name, IAccountStore& accounts, const AchievementGoals&& goals,
          const Runtime::IClock& clock) = delete;

    void Attach(const std::shared_ptr<Connection>& connection) { _connection = connection; }

    bool IsBot() const override { return false; }
    bool IsConnected() const override { return !_connection.expired(); }
    std::int64_t Chips() const override;
    void AddChips(std::int64_t delta) override;
    std::int64_t TotalExperience() const override;
    /// Counts the hand, and pays and announces a level reached and the achievements completed.
    void RecordHand(std::int64_t experience, const HandOutcome& outcome) override;
    void Send(const Json& message) override;

private:
    IAccountStore& _accounts;
    const AchievementGoals& _goals;
    const Runtime::IClock& _clock;
    std::weak_ptr<Connection> _connection;
};

} // namespace Sandbox
