/*
 * Holds the records that the wheel's web replies are read into, together with the enumerations
 * they share with the purchase request. The configuration reply lists the wheels and carries a
 * checksum; the player's reply carries a checksum as well, and comparing it with the held one
 * tells whether the configuration must be fetched again. Fields start from defaults, so a record
 * is usable before anything is read into it.
 */
#pragma once

#include "Runtime/Enum.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

// The names of WheelType and PriceType are sent to the server in capitals by
// FortuneWheelPurchaseRequest, so renaming a member changes the request.
enum class WheelType { Free = 0, Super = 1 };
QUADREL_ENUM(WheelType, Free, Super)
enum class PriceType { Ad = 0, Ticket = 1, InApp = 2 };
QUADREL_ENUM(PriceType, Ad, Ticket, InApp)
enum class PrizeType { Chip = 0, Ticket = 1 };
QUADREL_ENUM(PrizeType, Chip, Ticket)

struct WheelSlotData
{
    std::int64_t PrizeAmount = 0;
    PrizeType Type = PrizeType::Chip;
    // Not part of the JSON; it stays 0 unless other code assigns it.
    std::int32_t Index = 0;
    void MapJson(Platform::JsonFields& json);
};

struct Price
{
    PriceType Type = PriceType::Ad;
    float PriceAmount = 0;
    void MapJson(Platform::JsonFields& json);
};

struct Wheel
{
    // Keyed by number and therefore walked in ascending key order, whatever order the reply had.
    std::map<std::int32_t, WheelSlotData> Slots;
    std::int32_t Segment = 0;
    // A list, since one wheel can be offered at several prices, each with its own way of paying.
    std::vector<Price> Prices;
    std::string ProductId;
    // This field and the two after it are not read from the reply. Until they are assigned, a
    // super wheel also shows as Free here.
    WheelType Type = WheelType::Free;
    PriceType Payment = PriceType::Ad;
    bool IsDouble = false;
    void MapJson(Platform::JsonFields& json);
};

struct FortuneWheelGetDataResponse
{
    std::string Checksum;
    std::vector<Wheel> FreeWheels;
    std::vector<Wheel> SuperWheels;
    std::string Error;
    void MapJson(Platform::JsonFields& json);
};

struct FortuneWheelAdData
{
    // The credential for a spin paid with an ad; FortuneWheelUserDataRequest keeps the reply that
    // carries it out of the log.
    std::string Token;
    std::int64_t Timestamp = 0;
    bool IsDouble = false;
    std::int32_t Segment = 0;
    void MapJson(Platform::JsonFields& json);
};

struct ClaimableWheel
{
    // As wide as the id that FortuneWheelClaimRequest takes, so it can be passed on without
    // narrowing.
    std::int64_t Id = 0;
    std::int32_t Segment = 0;
    std::int32_t WinningIndex = 0;
    WheelType Type = WheelType::Free;
    bool IsDoublePrize = false;
    void MapJson(Platform::JsonFields& json);
};

struct WheelData
{
    std::int32_t Segment = 0;
    bool IsDouble = false;
    void MapJson(Platform::JsonFields& json);
};

struct DefaultWheel
{
    bool Premium = false;
    std::int32_t Segment = 0;
    void MapJson(Platform::JsonFields& json);
};

struct FortuneWheelUserResponse
{
    std::string SuperWheelStartDate;
    std::string SuperWheelEndDate;
    std::int64_t SuperWheelStartCountdown = 0;
    std::int64_t SuperWheelEndCountdown = 0;
    // None when there is no ad offer, so it must be tested before the token is used.
    std::optional<FortuneWheelAdData> AdData;
    // Compared with the checksum held by the client in NeedsConfiguration; an empty one always
    // asks for a new fetch.
    std::string Checksum;
    std::int32_t CampaignJoinCount = 0;
    std::vector<ClaimableWheel> UnclaimedWheels;
    bool IsDouble = false;
    bool IsIndefinite = false;
    std::string Error;
    std::vector<WheelData> AvailableSegments;
    bool IsFirstTime = false;
    // The member has the same name as its type, and the word struct makes clear that the type is
    // meant.
    std::optional<struct DefaultWheel> DefaultWheel;

    /// The configuration must be fetched again when either checksum is empty or they differ.
    bool NeedsConfiguration(const std::string& heldChecksum) const;
    void MapJson(Platform::JsonFields& json);
};

struct FortuneWheelPurchaseResponse
{
    WheelType Type = WheelType::Free;
    std::int32_t Segment = 0;
    std::string Error;
    void MapJson(Platform::JsonFields& json);
};

struct FortuneWheelClaimResponse
{
    std::int32_t Prize = 0;
    PrizeType Type = PrizeType::Chip;
    std::string Error;
    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
