#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class JsonFields;
class JsonValue;
} // namespace Platform

namespace Quadrel::Core {

/// The player's place in the race. A value beyond `LostDueToDeadline` may come from a newer server and is kept.
enum class UserStatus : std::int32_t {
    NotStarted = 0,
    InProgress = 1,
    SavedByInsurance = 2,
    CheckpointUsed = 3,
    WaitingForMiniPrizeClaim = 4,
    WaitingForFinalPrizeClaim = 5,
    Won = 6,
    Lost = 7,
    LostDueToDeadline = 8,
};

/// Display states of the purchased checkpoint and insurance, derived on each update and never sent.
enum class CheckPointState : std::int32_t { InActive = 0, Active = 1, Moved = 2, Used = 3 };
enum class InsuranceState : std::int32_t { InActive = 0, Active = 1, Used = 2 };

/// Currency codes of race amounts.
namespace VedozoCurrency {
inline constexpr const char* Chip = "C";
inline constexpr const char* Ticket = "T";
inline constexpr const char* Crown = "CROWN";
} // namespace VedozoCurrency

/// Kinds of a step prize.
namespace VedozoPrizeType {
inline constexpr const char* Instant = "instant";
inline constexpr const char* AddToFinal = "addToFinal";
} // namespace VedozoPrizeType

struct VedozoMoney
{
    std::int64_t Amount = 0;
    std::string Type;
    bool operator==(const VedozoMoney&) const = default;
    void MapJson(Platform::JsonFields& json);
};

/// The prize that stands after one step of the ladder; the race's last prize is the final one.
struct Prize
{
    std::int32_t Step = 0;
    std::string Type;
    std::vector<VedozoMoney> Prizes;
    bool operator==(const Prize&) const = default;
    void MapJson(Platform::JsonFields& json);
};

/// The race definition of message "treasure".
struct VedozoData
{
    std::int32_t Life = 0;
    std::int32_t ID = 0;
    std::int32_t Segment = 0;
    std::int32_t Step = 0;
    std::int32_t UserSize = 0;
    std::optional<std::vector<Prize>> Prizes;
    std::optional<std::vector<VedozoMoney>> EntryFee;
    void MapJson(Platform::JsonFields& json);
};

struct VedozoRetry
{
    std::int32_t Life = 0;
    std::vector<VedozoMoney> Prices;
    std::int64_t RemainingTime = 0;
    bool operator==(const VedozoRetry&) const = default;
    void MapJson(Platform::JsonFields& json);
};

struct VedozoInsurance
{
    std::int32_t Duration = 0;
    std::vector<VedozoMoney> Prices;
    bool operator==(const VedozoInsurance&) const = default;
    void MapJson(Platform::JsonFields& json);
};

struct VedozoCheckpoint
{
    std::vector<VedozoMoney> Prices;
    bool operator==(const VedozoCheckpoint&) const = default;
    void MapJson(Platform::JsonFields& json);
};

struct VedozoFeelLucky
{
    float Multiplier = 0;
    std::vector<VedozoMoney> Prices;
    bool operator==(const VedozoFeelLucky&) const = default;
    void MapJson(Platform::JsonFields& json);
};

/// An insurance or checkpoint the player owns.
struct PurchasedOption
{
    std::int32_t Step = 0;
    std::int32_t Life = 0;
    bool IsUsed = false;
    bool operator==(const PurchasedOption&) const = default;
    void MapJson(Platform::JsonFields& json);
};

/// A step prize the player has taken, as cash ("instant") or into the final prize ("addToFinal").
struct VedozoMiniPrize
{
    std::int32_t Step = 0;
    std::string Type;
    bool operator==(const VedozoMiniPrize&) const = default;
    void MapJson(Platform::JsonFields& json);
};

struct PurchasedOptions
{
    std::optional<PurchasedOption> Insurance;
    /// Absent when no multiplier was bought; on the wire an object holding "multiplier".
    std::optional<float> FeelingLuckyMultiplier;
    std::optional<PurchasedOption> Checkpoint;
    std::optional<std::vector<VedozoMiniPrize>> MiniPrizes;
    void MapJson(Platform::JsonFields& json);
};

struct VedozoStatistics
{
    std::int32_t TotalRetryCount = 0;
    std::int32_t TotalInsuranceCount = 0;
    std::int32_t TotalLoseCount = 0;
    std::int32_t TotalJoinCount = 0;
    bool operator==(const VedozoStatistics&) const = default;
    void MapJson(Platform::JsonFields& json);
};

/// The player's state in the current race ("userData"). An absent offer list means the option is not offered.
struct VedozoUser
{
    UserStatus Status = UserStatus::NotStarted;
    std::int32_t Life = 0;
    std::int32_t Step = 0;
    std::optional<std::vector<VedozoInsurance>> Insurance;
    std::optional<std::vector<VedozoCheckpoint>> Checkpoint;
    std::optional<std::vector<VedozoRetry>> Retry;
    std::optional<std::vector<VedozoFeelLucky>> FeelingLucky;
    Core::PurchasedOptions PurchasedOptions;
    std::optional<std::vector<VedozoMoney>> FinalPrize;
    Core::CheckPointState CheckPointState = Core::CheckPointState::InActive;
    Core::InsuranceState InsuranceState = Core::InsuranceState::InActive;
    std::optional<std::vector<VedozoMoney>> UnClaimedRewards;
    std::optional<Core::VedozoStatistics> VedozoStatistics;
    Core::CheckPointState PrevCheckPointState = Core::CheckPointState::InActive;
    Core::InsuranceState PrevInsuranceState = Core::InsuranceState::InActive;
};

/// Reads a "userData" object as every tournament message carries it. Without "purchasedOptions" the message cannot be
/// applied unless `purchasedOptionsRequired` is false (the status message); an offer that is not a list is malformed.
/// Both throw `JsonException`.
VedozoUser ReadVedozoUser(const Platform::JsonValue& userData, bool purchasedOptionsRequired = true);

} // namespace Quadrel::Core
