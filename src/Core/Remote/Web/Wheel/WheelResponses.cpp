/*
 * Ties the fields of the wheel replies to their JSON keys, one MapJson for each record, with the
 * outer records naming the nested ones as fields. The keys are the contract with the server: a
 * field may be renamed freely, a key may not. The one decision made here is whether the held wheel
 * configuration is still current.
 */
#include "Core/Remote/Web/Wheel/WheelResponses.h"

#include "Core/Remote/Web/FormRequest.h"
#include "Platform/Json/Json.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

// Index has no key, so reading a reply does not fill it.
void WheelSlotData::MapJson(Platform::JsonFields& json)
{
    json("prize_amount", PrizeAmount);
    json("prize_type", Type);
}

void Price::MapJson(Platform::JsonFields& json)
{
    json("price_type", Type);
    json("price_amount", PriceAmount);
}

// Type, Payment and IsDouble have no key and keep their defaults after reading. The key "price" is
// singular but holds the whole list of prices.
void Wheel::MapJson(Platform::JsonFields& json)
{
    json("slots", Slots);
    json("segment", Segment);
    json("price", Prices);
    json("product_id", ProductId);
}

void FortuneWheelGetDataResponse::MapJson(Platform::JsonFields& json)
{
    json("checksum", Checksum);
    json("free_wheels", FreeWheels);
    json("super_wheels", SuperWheels);
    json("error", Error);
}

void FortuneWheelAdData::MapJson(Platform::JsonFields& json)
{
    json("token", Token);
    json("timestamp", Timestamp);
    json("is_double", IsDouble);
    json("segment", Segment);
}

void ClaimableWheel::MapJson(Platform::JsonFields& json)
{
    json("id", Id);
    json("segment", Segment);
    json("winning_index", WinningIndex);
    json("type", Type);
    json("is_double", IsDoublePrize);
}

void WheelData::MapJson(Platform::JsonFields& json)
{
    json("segment", Segment);
    json("is_double", IsDouble);
}

void DefaultWheel::MapJson(Platform::JsonFields& json)
{
    json("premium", Premium);
    json("segment", Segment);
}

bool FortuneWheelUserResponse::NeedsConfiguration(const std::string& heldChecksum) const
{
    // The empty tests matter because two empty checksums are equal and would otherwise pass for a
    // match. Holding "a1" against a reply of "a1" gives false; against "b2" or an empty text it
    // gives true.
    return Checksum.empty() || heldChecksum.empty() || Checksum != heldChecksum;
}

void FortuneWheelUserResponse::MapJson(Platform::JsonFields& json)
{
    json("super_wheel_start_date", SuperWheelStartDate);
    json("super_wheel_end_date", SuperWheelEndDate);
    json("super_wheel_start_countdown", SuperWheelStartCountdown);
    json("super_wheel_end_countdown", SuperWheelEndCountdown);
    json("ad_data", AdData);
    json("checksum", Checksum);
    json("campaign_join_count", CampaignJoinCount);
    json("unclaimed_wheels", UnclaimedWheels);
    json("is_double", IsDouble);
    json("is_indefinite", IsIndefinite);
    json("error", Error);
    json("available_segments", AvailableSegments);
    json("is_first_time", IsFirstTime);
    // An optional field, so a reply can leave the player without a default wheel.
    json("default_wheel", DefaultWheel);
}

void FortuneWheelPurchaseResponse::MapJson(Platform::JsonFields& json)
{
    json("wheel_type", Type);
    json("segment", Segment);
    json("error", Error);
}

void FortuneWheelClaimResponse::MapJson(Platform::JsonFields& json)
{
    json("prize", Prize);
    json("prize_type", Type);
    json("error", Error);
}

} // namespace Quadrel::Core
