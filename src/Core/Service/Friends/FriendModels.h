#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quadrel::Core {

/// There is no 5.
enum class FriendStatus : std::int32_t {
    Offline = 0,
    Online = 1,
    JoinGame = 2,
    PlayingGame = 3,
    NotInstalled = 4,
    Vured = 6,
    Vedozo = 7
};
QUADREL_ENUM(FriendStatus, Offline, Online, JoinGame, PlayingGame, NotInstalled, Vured, Vedozo)

enum class FriendSortType { Online = 0, Level = 1, Chip = 2 };
QUADREL_ENUM(FriendSortType, Online, Level, Chip)

enum class FriendGiftState { None = 0, Collect = 1, CollectLimit = 2, Send = 3, SendLimit = 4, SendDisabled = 5 };
QUADREL_ENUM(FriendGiftState, None, Collect, CollectLimit, Send, SendLimit, SendDisabled)

inline bool IsAtTable(FriendStatus status)
{
    return status == FriendStatus::JoinGame || status == FriendStatus::PlayingGame;
}

/// One friend, or one incoming friend request. Shared by the manager and the screens.
struct FriendModel
{
    std::int64_t UserId = 0;
    std::string Name;
    std::int64_t Chips = 0;
    /// `Constants::Friend::FacebookType` or `NotFacebookType`.
    std::int32_t FType = 0;
    Quadrel::Core::FriendStatus FriendStatus = Quadrel::Core::FriendStatus::Offline;
    std::string LastSeen;
    /// How long ago the friend was last seen.
    std::int64_t LastSeenInMilliseconds = 0;
    std::string FacebookImageUrl;
    std::int32_t Level = 0;

    bool IsInTable() const { return IsAtTable(FriendStatus); }
    bool IsOnline() const { return FriendStatus == Quadrel::Core::FriendStatus::Online; }
    DateTime GetLastSeenInDateTime() const
    {
        return DateTime::Now() - TimeSpan::FromMilliseconds(static_cast<double>(LastSeenInMilliseconds));
    }
    bool operator==(const FriendModel& other) const { return UserId == other.UserId; }
    /// The natural order: the higher status first, then the one seen more recently.
    bool PrecedesNaturally(const FriendModel& other) const
    {
        if (FriendStatus != other.FriendStatus)
            return ToUnderlying(FriendStatus) > ToUnderlying(other.FriendStatus);
        return LastSeenInMilliseconds < other.LastSeenInMilliseconds;
    }
};

using FriendPtr = std::shared_ptr<FriendModel>;
using FriendList = std::vector<FriendPtr>;

/// A friend as the friend screens show it, with the day's chip-gift state.
struct FriendInfoModel
{
    std::int64_t Uid = 0;
    std::string Name;
    std::int64_t Chips = 0;
    std::int64_t LastSeenInMilliseconds = 0;
    std::string FacebookImageUrl;
    std::int32_t Level = 0;
    Quadrel::Core::FriendStatus FriendStatus = Quadrel::Core::FriendStatus::Offline;
    bool IsFacebookFriend = false;
    std::int64_t ChipAmountForCollect = 0;
    std::int64_t ChipAmountForSend = 0;
    Quadrel::Core::FriendGiftState FriendGiftState = Quadrel::Core::FriendGiftState::None;

    bool IsPlayerInTable() const { return IsAtTable(FriendStatus); }
    bool IsOnline() const { return FriendStatus == Quadrel::Core::FriendStatus::Online; }
    bool operator==(const FriendInfoModel&) const = default;
    /// "offline" filled with the largest whole unit of the time since the friend was last seen.
    std::string LastSeenTimeFormat() const;
    /// That unit: how many, and its localisation key.
    static std::pair<int, std::string_view> LastSeenUnit(std::int64_t milliseconds);
};

/// The day's chip gifts between friends as the web API reports them.
struct FriendGiftChipStatusModel
{
    std::int32_t RemainingSendCount = 0;
    std::int32_t RemainingCollectCount = 0;
    std::int64_t ChipSendAmountPerFriend = 0;
    std::int64_t ChipCollectAmountPerFriend = 0;
    /// Already sent to today.
    std::vector<std::int64_t> NotAvailableUidListToSend;
    /// Gifts waiting to be collected.
    std::vector<std::int64_t> CollectChipFromList;
};

} // namespace Quadrel::Core
