/*
 * Collects key and value pairs for a named event in a sorted map and turns them into a
 * `TrackEvent`. The setters return the builder for chaining, and the `DatumIfSet` overloads
 * convert their value and end in `Datum`, the one place that writes to the map. `Build` copies the
 * map, adds a timestamp if needed, and serializes the result to the braced JSON text that the
 * event constructor expects. The builder itself stays unchanged, so it can be extended and built
 * again.
 */
#include "Packages/CorvaneTrack/TrackEventBuilder.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Text/StringUtil.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"
#include "Runtime/Strings.h"

namespace Corvane::Services::Track {

namespace {

/// "_" first, then digits, then letters (case aside), then the rest by code.
int Rank(unsigned char c)
{
    if (c == '_')
        return 0;
    if (c >= '0' && c <= '9')
        return 1;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return 2;
    // Punctuation other than "_" therefore sorts after letters: "ab" comes before "a-b".
    return 3;
}

int Fold(unsigned char c)
{
    // Folds ASCII letters alone, so the order does not depend on the locale.
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

} // namespace

bool LinguisticLess::operator()(std::string_view left, std::string_view right) const
{
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t index = 0; index < common; ++index) {
        // Read as unsigned, bytes above 127 stay positive and sort by their code after the
        // letters, even where plain char is signed.
        const auto a = static_cast<unsigned char>(left[index]);
        const auto b = static_cast<unsigned char>(right[index]);
        // The kind of character decides before its code: "a_b", "a1", "ab" is the resulting order,
        // from ranks 0, 1 and 2 at the second position.
        if (Rank(a) != Rank(b))
            return Rank(a) < Rank(b);
        if (Fold(a) != Fold(b))
            return Fold(a) < Fold(b);
    }
    // Length counts before letter case, so "APP" comes before "apps" although its letters are
    // upper case.
    if (left.size() != right.size())
        return left.size() < right.size();
    // Only the letter case differs: the first position where it does decides, lower case first.
    for (std::size_t index = 0; index < common; ++index)
        if (left[index] != right[index])
            return left[index] > right[index];
    // Equal keys must give false, as `std::map` needs a strict order. Keys that differ in case
    // alone never get here, so they remain separate members.
    return false;
}

TrackEventBuilder::TrackEventBuilder(std::optional<std::string> eventNamespace, std::string eventName,
                                     std::optional<std::string> eventVersion)
{
    // Both checks run before either result is used, so a missing name does not hide a missing
    // version.
    const bool named = static_cast<bool>(Core::Preconditions::False(eventName.empty(), "eventName"));
    const bool versioned = static_cast<bool>(Core::Preconditions::NotNullStruct(eventVersion, "eventVersion"));
    if (!named || !versioned)
        return;
    _eventNamespace = std::move(eventNamespace);
    _eventName = std::move(eventName);
    _eventVersion = std::move(*eventVersion);
    // An engaged but empty map marks the builder as accepted; `Datum` and `Build` test for it.
    _data.emplace();
}

TrackEventBuilder& TrackEventBuilder::HighPriority(bool highPriority)
{
    _highPriority = highPriority;
    return *this;
}

TrackEventBuilder& TrackEventBuilder::ClientDeviceTs(std::optional<std::int64_t> milliseconds)
{
    // Passing no value takes back an earlier timestamp, and `Build` then uses the current time.
    _clientDeviceTs = milliseconds;
    return *this;
}

TrackEventBuilder& TrackEventBuilder::IsAutoCollected(bool isAutoCollected)
{
    _isAutoCollected = isAutoCollected;
    return *this;
}

TrackEventBuilder& TrackEventBuilder::Datum(std::string_view key, Core::Variant value)
{
    // The key is checked first, so an empty key fails its precondition even on a builder that
    // holds no data.
    if (Core::Preconditions::False(key.empty(), "key") && _data)
        (*_data)[std::string(key)] = std::move(value);
    return *this;
}

TrackEventBuilder& TrackEventBuilder::DatumIfSet(std::string_view key, const std::optional<Core::Variant>& value)
{
    return value ? Datum(key, *value) : *this;
}

TrackEventBuilder& TrackEventBuilder::DatumIfSet(std::string_view key, const std::optional<std::string>& text)
{
    // Empty text counts as not set and leaves an earlier value of the key in place.
    return text && !text->empty() ? Datum(key, *text) : *this;
}

TrackEventBuilder& TrackEventBuilder::DatumSetEmptyIfNotSet(std::string_view key,
                                                            const std::optional<std::string>& text)
{
    // Unlike `DatumIfSet`, this always writes the member, with "" for absent text.
    return Datum(key, text ? *text : std::string());
}

TrackEventBuilder& TrackEventBuilder::DatumIfSet(std::string_view key, std::optional<std::int64_t> value, bool asString)
{
    if (!value)
        return *this;
    // The flag picks the JSON type: 42 is stored as the string "42" or as the number 42.
    return asString ? Datum(key, std::to_string(*value)) : Datum(key, *value);
}

TrackEventBuilder& TrackEventBuilder::DatumIfSet(std::string_view key, std::optional<bool> value, bool asString)
{
    if (!value)
        return *this;
    return asString ? Datum(key, *value ? "true" : "false") : Datum(key, *value);
}

TrackEventBuilder& TrackEventBuilder::DatumIfSet(std::string_view key, std::optional<double> value, bool asString)
{
    if (!value)
        return *this;
    return asString ? Datum(key, Core::StringUtil::ToStringInvariant(Core::Variant(*value))) : Datum(key, *value);
}

TrackEventBuilder& TrackEventBuilder::DatumIfSet(std::string_view key, const std::optional<Snuid>& value)
{
    return value ? Datum(key, value->ToString()) : *this;
}

TrackEventBuilder& TrackEventBuilder::DatumIfSet(std::string_view key, const std::optional<Core::Snid>& value,
                                                 bool asString)
{
    if (!value)
        return *this;
    return asString ? Datum(key, std::to_string(value->Value())) : Datum(key, value->Value());
}

TrackEventBuilder& TrackEventBuilder::DatumIfSet(std::string_view key, const std::optional<Vyid>& value, bool asString)
{
    if (!value)
        return *this;
    return asString ? Datum(key, value->ToString()) : Datum(key, value->Value());
}

TrackEventBuilder& TrackEventBuilder::DatumIfSet(std::string_view key, const std::optional<Pid>& value, bool asString)
{
    if (!value)
        return *this;
    // The numeric form is parsed from the identifier's text, with 0 where parsing yields no
    // number.
    return asString ? Datum(key, value->ToString()) : Datum(key, Runtime::ParseInt64(value->ToString()).value_or(0));
}

TrackEventBuilder& TrackEventBuilder::DatumIfSet(std::string_view key, const std::optional<Core::ClientId>& value,
                                                 bool asString)
{
    if (!value)
        return *this;
    return asString ? Datum(key, std::to_string(value->Value())) : Datum(key, value->Value());
}

TrackEventBuilder& TrackEventBuilder::DatumIfSet(std::string_view key, DateTime date)
{
    return date == DateTime() ? *this : Datum(key, date.ToString("yyyy-MM-dd"));
}

std::shared_ptr<TrackEvent> TrackEventBuilder::Build() const
{
    // Covers a refused builder as well as one without members, so callers have to test the result
    // for null.
    if (!Core::Preconditions::True(_data && !_data->empty(), "track data is valid"))
        return nullptr;
    Core::VariantMap members;
    members.reserve(_data->size() + 1);
    for (const auto& [key, value] : *_data)
        members.Set(key, value);
    // A member stored as null counts as missing and is replaced below; any other value wins over
    // `ClientDeviceTs`.
    const Core::Variant* timestamp = members.Find("clientDeviceTs");
    if (!timestamp || timestamp->IsNull()) {
        // Re-sorting keeps the member where the sorted order puts it.
        auto sorted = *_data;
        // The copy keeps a generated time out of the builder, so a later `Build` reads the clock
        // again. With "zone" and "appId" the order becomes "appId", "clientDeviceTs", "zone".
        sorted["clientDeviceTs"] =
            _clientDeviceTs ? *_clientDeviceTs : Core::TimeUtil::CurrentTimeStampInMilliseconds();
        members.clear();
        for (const auto& [key, value] : sorted)
            members.Set(key, value);
    }
    auto event = std::make_shared<TrackEvent>(_eventNamespace, _eventName, _eventVersion,
                                              Core::Json::Serialize(Core::Variant(std::move(members))), _highPriority);
    // The constructor used above has no parameter for this flag, so it is set afterwards.
    event->IsAutoCollected = _isAutoCollected;
    return event;
}

} // namespace Corvane::Services::Track
