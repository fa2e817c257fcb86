#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sandbox {

/// How an account was first reached. A guest is known by its device, the others by their outside identity.
enum class AccountKind {
    Guest,
    Social,
    Email,
};

/// A fortune-wheel spin that was paid for and whose prize waits to be claimed. The server chose the slot when it sold
/// it.
struct WheelSpin
{
    std::int64_t Id = 0;
    /// 0 the free wheel, 1 a super wheel, as on the wire.
    int Type = 0;
    int Segment = 0;
    int WinningIndex = 0;
    bool IsDouble = false;

    bool operator==(const WheelSpin&) const = default;
};

/// What one player's play added up to in one week of the weekly lists (see `Weeks.h`).
struct WeekTally
{
    std::int64_t Week = 0;
    /// What the hands won brought in above the player's own stake.
    std::int64_t ChipsWon = 0;
    /// Hands that won the table's safe.
    std::int64_t SafesWon = 0;
    /// Races climbed to the top.
    std::int64_t RacesWon = 0;

    bool operator==(const WeekTally&) const = default;
};

/// What the sandbox keeps of one player. Both servers read and write the same record, so one balance serves both.
struct Account
{
    std::int64_t Uid = 0;
    AccountKind Kind = AccountKind::Guest;
    std::string Name;
    /// The guest's device, the social network's user id or the e-mail address, by `Kind`.
    std::string Identity;
    std::string Email;
    bool EmailVerified = false;
    /// The chips for linking an address are paid once.
    bool EmailRewardGiven = false;

    std::int64_t Chips = 0;
    std::int64_t Tickets = 0;
    /// Experience gathered since the account was made; the level follows from it.
    std::int64_t TotalExperience = 0;
    std::int64_t BoughtChips = 0;
    std::int64_t VipPoints = 0;
    std::int64_t GameCount = 0;
    std::int64_t WinCount = 0;
    /// The account status of the game server; 80 and above is a ban.
    int Status = 0;
    /// Milliseconds since 1970-01-01 UTC.
    std::int64_t SuspendedUntil = 0;
    std::int64_t CreatedAt = 0;
    std::int64_t LastSeenAt = 0;
    std::int64_t LastPurchaseAt = 0;
    std::int64_t DailyBonusClaimedAt = 0;
    /// Until when (Unix milliseconds) the bought extra-chip offer multiplies the daily bonus; 0 without one.
    std::int64_t BonusChipOfferUntil = 0;
    /// The day (Unix days, UTC) on which the automatic campaign's package was last bought; -1 when never. The
    /// campaign runs for a day, and one who bought it is not offered it again until it renews.
    std::int64_t CampaignBoughtDay = -1;
    /// Consecutive days on which the daily bonus was claimed, the last one included.
    int DailyBonusStreak = 0;
    std::vector<WheelSpin> UnclaimedSpins;
    /// The last spin id given out; 0 when the player never spun.
    std::int64_t LastSpinId = 0;
    std::int64_t FreeSpinAt = 0;
    /// Where the player stands on the reward center's ladder; stage and step count from 1.
    int RewardStage = 1;
    int RewardStep = 1;
    std::int64_t RewardLadderStartedAt = 0;
    std::int64_t StickyRewardRestsUntil = 0;
    std::vector<std::int64_t> Friends;
    /// Friends whose chip gifts wait to be collected.
    std::vector<std::int64_t> FriendGiftsFrom;
    /// The day (since 1970, UTC) that the two counts below belong to.
    std::int64_t FriendGiftDay = 0;
    std::vector<std::int64_t> FriendGiftsSentTo;
    int FriendGiftsCollected = 0;
    /// The day (since 1970, UTC) of the last watch-and-play entry, and the entries made on it.
    std::int64_t WatchAndPlayDay = 0;
    int WatchAndPlaysUsed = 0;
    /// Hands won in pairs and hands won with the wild tile, which achievements count.
    std::int64_t PairFinishes = 0;
    std::int64_t WildFinishes = 0;
    /// Achievements completed, by id, with the time of completion in Unix milliseconds.
    std::map<int, std::int64_t> Achievements;
    /// The week last played in and the one before it, which the weekly lists rank.
    WeekTally ThisWeek;
    WeekTally LastWeek;

    bool operator==(const Account&) const = default;
};

/// The sandbox's shared per-user state. The web API issues the tokens; the game server only checks them.
class IAccountStore
{
public:
    virtual ~IAccountStore() = default;

    /// The user that a token issued by the web API belongs to, or none for a token it never issued.
    virtual std::optional<std::int64_t> UserOfToken(std::string_view token) const = 0;
    /// True when the web token and the secret that a web login handed out together are that user's current ones.
    virtual bool CheckGameSignIn(std::int64_t uid, std::string_view webToken, std::string_view secret) const = 0;
    virtual std::optional<Account> Find(std::int64_t uid) const = 0;
    /// Creates or replaces the account with this uid. A change read earlier with `Find` overwrites whatever the other
    /// server changed meanwhile; `State::Update` and `State::AddChips` change one account without that race.
    virtual void Save(const Account& account) = 0;
    /// Changes one account in place, so that what the other server changed meanwhile stays. False when there is no
    /// such account; the change must not call the store again.
    virtual bool Update(std::int64_t uid, const std::function<void(Account&)>& change) = 0;
    virtual std::vector<Account> All() const = 0;
};

} // namespace Sandbox
