#pragma once

#include "sandbox/GameServer/Wire.h"

#include <cstdint>
#include <string>

namespace Sandbox {

/// How a hand went for one member.
struct HandOutcome
{
    bool Won = false;
    /// The win was a finish in pairs, after going double.
    bool InPairs = false;
    /// The last tile of the win was the wild tile.
    bool WithWild = false;
    /// What the hand brought in above the member's own stake; 0 for a hand not won.
    std::int64_t ChipsWon = 0;
    /// The win took the table's safe.
    bool WonSafe = false;
};

/// Someone at a table, seated or watching: a signed-in user or a bot. The table pays and charges members and sends
/// them its messages; where their chips and experience live is the member's business.
class Member
{
public:
    Member(std::int64_t uid, std::string name) : _uid(uid), _name(std::move(name)) {}
    virtual ~Member() = default;

    std::int64_t Uid() const { return _uid; }
    const std::string& Name() const { return _name; }

    virtual bool IsBot() const = 0;
    /// A user whose connection dropped stays at the table until the hand is over.
    virtual bool IsConnected() const = 0;
    virtual std::int64_t Chips() const = 0;
    virtual void AddChips(std::int64_t delta) = 0;
    virtual std::int64_t TotalExperience() const = 0;
    /// Adds experience and counts the hand; the member announces a level reached.
    virtual void RecordHand(std::int64_t experience, const HandOutcome& outcome) = 0;
    virtual void Send(const Json& message) = 0;

private:
    std::int64_t _uid;
    std::string _name;
};

} // namespace Sandbox
