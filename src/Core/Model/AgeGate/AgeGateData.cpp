/*
 * Reads the age gate's settings from JSON and turns its raw range list into ranges with display
 * text. `MapJson` fills only the raw text, so `SetAgeRanges` has to run after it, once both
 * `RawRanges` and `Type` are known.
 */
#include "Core/Model/AgeGate/AgeGateData.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/AgeGate/AgeGateTypeExtension.h"
#include "Platform/Json/Json.h"
#include "Runtime/Format.h"

#include <charconv>
#include <limits>

namespace Quadrel::Core {

namespace {

// The ends of the 32-bit range mark a missing bound, so comparing an age with `Min` and `Max`
// needs no special case.
constexpr std::int32_t NoMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t NoMax = std::numeric_limits<std::int32_t>::max();

/// A value that may come as a number or as its text.
template <class T> struct TextOrValueConverter
{
    // Text that matches no flag or does not start with a number leaves the value as it was, so the
    // member's default survives.
    static void Read(const Platform::JsonValue& json, T& value)
    {
        if (!json.IsString()) {
            value = Platform::FromJsonValue<T>(json);
            return;
        }
        const std::string text = json.AsString();
        // Flags need their own branch because `std::from_chars` does not parse `bool`.
        if constexpr (std::is_same_v<T, bool>) {
            if (Platform::JsonDetail::SameName(text, "true"))
                value = true;
            else if (Platform::JsonDetail::SameName(text, "false"))
                value = false;
        } else {
            T parsed{};
            if (std::from_chars(text.data(), text.data() + text.size(), parsed).ec == std::errc())
                value = parsed;
        }
    }
    static Platform::JsonValue Write(const T& value) { return Platform::ToJsonValue(value); }
};

struct GateTypeConverter
{
    static void Read(const Platform::JsonValue& json, AgeGateType& value)
    {
        // Unknown text becomes `None`, while a number is cast without a range check: 3 gives
        // `Range`.
        value = json.IsString() ? AgeGateTypeExtension::GetAgeGateType(json.AsString())
                                : static_cast<AgeGateType>(Platform::FromJsonValue<std::int32_t>(json));
    }
    static Platform::JsonValue Write(AgeGateType value)
    {
        return AgeGateTypeExtension::GetAgeGateTypeClazz(value).value_or("");
    }
};

// Turns [13, 17] into "13-17", [18, null] or [18] into "18+", and [null, 12] into "0-12". If
// reading a bound throws, the range is still returned with the bounds read so far and the rest
// open.
RegionalAgeRange RangeOf(const Platform::JsonValue& pair)
{
    RegionalAgeRange range{.Min = NoMin, .Max = NoMax};
    try {
        const auto& bounds = pair.AsArray();
        if (!bounds.empty() && !bounds[0].IsNull())
            range.Min = Platform::FromJsonValue<std::int32_t>(bounds[0]);
        if (bounds.size() > 1 && !bounds[1].IsNull())
            range.Max = Platform::FromJsonValue<std::int32_t>(bounds[1]);
    } catch (const std::exception& error) {
        Logger::Error("[RegionalAgeRange] Error while parsing: {0}", error.what());
    }
    // The 0 is for the text only; `Min` keeps its marker.
    const std::int32_t shownMin = range.Min == NoMin ? 0 : range.Min;
    range.RangeText = range.Max == NoMax ? Format("{0}+", shownMin) : Format("{0}-{1}", shownMin, range.Max);
    return range;
}

} // namespace

// Appends to `AgeRanges` without clearing it, so a second call would repeat the entries. Errors
// within one pair are handled in `RangeOf`, which lets the pairs after it still be read.
void AgeGateData::SetAgeRanges()
{
    if (RawRanges.empty() || (Type != AgeGateType::Range && Type != AgeGateType::Age))
        return;
    try {
        const Platform::JsonValue ranges = Platform::JsonValue::Parse(RawRanges);
        for (const Platform::JsonValue& pair : ranges.AsArray())
            AgeRanges.push_back(RangeOf(pair));
    } catch (const std::exception& error) {
        Logger::Error("[AgeGateData] Error while parsing: {0}", error.what());
    }
}

std::string AgeGateData::ToString() const
{
    return Format("min_age: {0}, show: {1}, cooldown: {2}, ranges: {3}, version: {4}, type: {5}", MinAge, Show,
                  Cooldown, RawRanges, Version, EnumName(Type));
}

// `AgeRanges` and `DravexVariant` are not mapped and have to be set separately.
void AgeGateData::MapJson(Platform::JsonFields& json)
{
    json.With<TextOrValueConverter<std::int32_t>>("min_age", MinAge);
    json.With<TextOrValueConverter<bool>>("show", Show);
    json.With<TextOrValueConverter<std::int64_t>>("cooldown", Cooldown);
    json("ranges", RawRanges);
    json("version", Version);
    json.With<GateTypeConverter>("type", Type);
}

} // namespace Quadrel::Core
