/*
 * Maps the race records to and from their JSON keys and reads the player's state out of a
 * "userData" object. The small records each list their keys in a `MapJson`, and nested records are
 * reached through the fields of the outer ones. `ReadVedozoUser` instead looks up each member by
 * hand, because it treats missing members, offers and the purchased options differently. It fills
 * a local record and returns it at the end, so a malformed message throws without leaving a
 * half-read user behind.
 */
#include "Core/Model/Vedozo/VedozoRecords.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

namespace {

/// The bought multiplier travels as {"multiplier": x}; absent or null means none was bought.
struct MultiplierObjectConverter
{
    static void Read(const Platform::JsonValue& json, std::optional<float>& value)
    {
        // Cleared first, so that a null does not leave an earlier multiplier in place.
        value.reset();
        if (json.IsNull())
            return;
        if (!json.IsObject())
            throw Platform::JsonException("a bought multiplier is no object");
        const Platform::JsonValue* multiplier = json.Find("multiplier");
        // An object without the key gives 0, which is not the same as no value: the optional is
        // set, so it still counts as bought.
        value = multiplier ? Platform::FromJsonValue<float>(*multiplier) : 0.0f;
    }
    static Platform::JsonValue Write(const std::optional<float>& value)
    {
        if (!value)
            return {};
        Platform::JsonValue object;
        object.Set("multiplier", static_cast<double>(*value));
        return object;
    }
};

/// An offer is a list of records; absent or null means it is not offered, anything else but a list is malformed.
template <class T> std::optional<std::vector<T>> ReadOffer(const Platform::JsonValue* value, const char* name)
{
    // An empty list passes this check and gives a set optional with no records, so callers must
    // tell "not offered" from "offered with nothing in it".
    if (!value || value->IsNull())
        return std::nullopt;
    if (!value->IsArray())
        throw Platform::JsonException(std::string("the race offer \"") + name + "\" is no list");
    return Platform::FromJsonValue<std::vector<T>>(*value);
}

// Tries the exact name first and only then takes the first member that `SameName` accepts, so an
// exact match wins wherever it stands in the object. Null means that neither pass found one.
const Platform::JsonValue* FindMember(const Platform::JsonValue& object, std::string_view name)
{
    if (const Platform::JsonValue* exact = object.Find(name))
        return exact;
    for (const auto& member : object.AsObject()) {
        if (Platform::JsonDetail::SameName(member.Name, name))
            return &member.Value;
    }
    return nullptr;
}

} // namespace

void VedozoMoney::MapJson(Platform::JsonFields& json)
{
    json("amount", Amount);
    json("type", Type);
}

void Prize::MapJson(Platform::JsonFields& json)
{
    json("step", Step);
    json("type", Type);
    json("prizes", Prizes);
}

void VedozoData::MapJson(Platform::JsonFields& json)
{
    json("life", Life);
    json("id", ID);
    json("segment", Segment);
    json("step", Step);
    json("userSize", UserSize);
    json("prizes", Prizes);
    json("entryFee", EntryFee);
}

// The time left comes under the key "seconds", not under the field's name.
void VedozoRetry::MapJson(Platform::JsonFields& json)
{
    json("life", Life);
    json("prices", Prices);
    json("seconds", RemainingTime);
}

void VedozoInsurance::MapJson(Platform::JsonFields& json)
{
    json("duration", Duration);
    json("prices", Prices);
}

void VedozoCheckpoint::MapJson(Platform::JsonFields& json)
{
    json("prices", Prices);
}

void VedozoFeelLucky::MapJson(Platform::JsonFields& json)
{
    json("multiplier", Multiplier);
    json("prices", Prices);
}

void PurchasedOption::MapJson(Platform::JsonFields& json)
{
    json("step", Step);
    json("life", Life);
    json("used", IsUsed);
}

void VedozoMiniPrize::MapJson(Platform::JsonFields& json)
{
    json("step", Step);
    json("type", Type);
}

// The key "checkPoint" has a capital P here, unlike the offer's "checkpoint" in the user data. The
// multiplier needs its own converter because the wire wraps the number in an object while the
// field is a plain optional float.
void PurchasedOptions::MapJson(Platform::JsonFields& json)
{
    json("insurance", Insurance);
    json.With<MultiplierObjectConverter>("feelingLucky", FeelingLuckyMultiplier);
    json("checkPoint", Checkpoint);
    json("miniPrize", MiniPrizes);
}

// The short keys are the wire names: "rc" retries, "ic" insurances, "lc" losses and "jc" joins.
void VedozoStatistics::MapJson(Platform::JsonFields& json)
{
    json("rc", TotalRetryCount);
    json("ic", TotalInsuranceCount);
    json("lc", TotalLoseCount);
    json("jc", TotalJoinCount);
}

// Members that are absent keep the defaults of `VedozoUser`, for example 0 for life and step. The
// four checkpoint and insurance display states are not read here and stay `InActive`; the caller
// has to derive them.
VedozoUser ReadVedozoUser(const Platform::JsonValue& userData, bool purchasedOptionsRequired)
{
    // Has to precede the lookups, since `FindMember` walks the value as an object.
    if (!userData.IsObject())
        throw Platform::JsonException("the race's user data is no object");
    VedozoUser user;
    const auto member = [&](std::string_view name) { return FindMember(userData, name); };
    // The enum has a fixed 32-bit base, so the cast is well defined for a number with no
    // enumerator: a status of 12 stays 12. Code that switches on the status needs a default path.
    if (const auto* status = member("status"))
        user.Status = static_cast<UserStatus>(Platform::FromJsonValue<std::int32_t>(*status));
    if (const auto* life = member("life"))
        user.Life = Platform::FromJsonValue<std::int32_t>(*life);
    if (const auto* step = member("step"))
        user.Step = Platform::FromJsonValue<std::int32_t>(*step);
    // "checkpoint" is the offer; the owned one is "purchasedOptions"."checkPoint". The exact name wins.
    user.Insurance = ReadOffer<VedozoInsurance>(member("insurance"), "insurance");
    // Uses `Find` directly instead of `member`: the looser second pass could take a member with a
    // merely similar name for the offer.
    user.Checkpoint = ReadOffer<VedozoCheckpoint>(userData.Find("checkpoint"), "checkpoint");
    user.Retry = ReadOffer<VedozoRetry>(member("retry"), "retry");
    user.FeelingLucky = ReadOffer<VedozoFeelLucky>(member("feelingLucky"), "feelingLucky");
    const auto* purchased = member("purchasedOptions");
    // When the options are not required, absent or null leaves them default-built, with nothing
    // owned and no multiplier.
    if (!purchased || purchased->IsNull()) {
        if (purchasedOptionsRequired)
            throw Platform::JsonException("the race's user data has no purchased options");
    } else {
        user.PurchasedOptions = Platform::FromJsonValue<PurchasedOptions>(*purchased);
    }
    // Read as an optional, so the field can stay without a value even when the member is present.
    if (const auto* finalPrize = member("finalPrize"))
        user.FinalPrize = Platform::FromJsonValue<std::optional<std::vector<VedozoMoney>>>(*finalPrize);
    if (const auto* unclaimed = member("unclaimedRewards"))
        user.UnClaimedRewards = Platform::FromJsonValue<std::optional<std::vector<VedozoMoney>>>(*unclaimed);
    if (const auto* stats = member("stats"))
        user.VedozoStatistics = Platform::FromJsonValue<std::optional<VedozoStatistics>>(*stats);
    return user;
}

} // namespace Quadrel::Core
