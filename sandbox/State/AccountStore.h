#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sandbox {

/// What the sandbox keeps of one player. Both servers read and write the same record, so one balance serves both.
struct Account
{
    std::int64_t Uid = 0;
    std::string Name;
    std::int64_t Chips = 0;
    std::int64_t Tickets = 0;
    /// Experience gathered since the account was made; the level follows from it.
    std::int64_t TotalExperience = 0;
    std::int64_t BoughtChips = 0;
    /// Milliseconds since 1970-01-01 UTC.
    std::int64_t CreatedAt = 0;
    std::int64_t GameCount = 0;
    std::int64_t WinCount = 0;
    std::vector<std::int64_t> Friends;
};

/// The sandbox's shared per-user state. The web API issues the tokens; the game server only checks them.
/// Implementations are used from the main thread.
class IAccountStore
{
public:
    virtual ~IAccountStore() = default;

    /// The user that a token issued by the web API belongs to, or none for a token it never issued.
    virtual std::optional<std::int64_t> UserOfToken(std::string_view token) const = 0;
    virtual std::optional<Account> Find(std::int64_t uid) const = 0;
    /// Creates or replaces the account with this uid.
    virtual void Save(const Account& account) = 0;
    virtual std::vector<Account> All() const = 0;
};

} // namespace Sandbox
