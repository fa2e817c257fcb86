#pragma once

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneTrack/TrackEvent.h"
#include "Runtime/DateTime.h"

#include <map>

namespace Corvane::Services::Track {

/// Orders keys as a person would read them: letter case aside first, "_" before digits before letters, and lower
/// case before upper case between keys that differ in case only.
struct LinguisticLess
{
    bool operator()(std::string_view left, std::string_view right) const;
};

/// Builds the data of a named event, its members sorted by key, and the event. A builder whose name or version
/// was refused holds no data: it stores nothing and builds nothing.
class TrackEventBuilder
{
public:
    TrackEventBuilder(std::optional<std::string> eventNamespace, std::string eventName,
                      std::optional<std::string> eventVersion);
    TrackEventBuilder(std::string eventName, std::optional<std::string> eventVersion) :
        TrackEventBuilder(std::nullopt, std::move(eventName), std::move(eventVersion))
    {}

    TrackEventBuilder& HighPriority(bool highPriority = true);
    /// Milliseconds since 1970, written as "clientDeviceTs" when the data has none.
    TrackEventBuilder& ClientDeviceTs(std::optional<std::int64_t> milliseconds);
    TrackEventBuilder& IsAutoCollected(bool isAutoCollected);

    /// Replaces an earlier value of the key; an empty key is refused.
    TrackEventBuilder& Datum(std::string_view key, Core::Variant value);
    TrackEventBuilder& DatumIfSet(std::string_view key, const std::optional<Core::Variant>& value);
    TrackEventBuilder& DatumIfSet(std::string_view key, const std::optional<std::string>& text);
    TrackEventBuilder& DatumSetEmptyIfNotSet(std::string_view key, const std::optional<std::string>& text);
    TrackEventBuilder& DatumIfSet(std::string_view key, std::optional<std::int64_t> value, bool asString);
    TrackEventBuilder& DatumIfSet(std::string_view key, std::optional<bool> value, bool asString);
    TrackEventBuilder& DatumIfSet(std::string_view key, std::optional<double> value, bool asString);
    TrackEventBuilder& DatumIfSet(std::string_view key, const std::optional<Snuid>& value);
    TrackEventBuilder& DatumIfSet(std::string_view key, const std::optional<Core::Snid>& value, bool asString);
    TrackEventBuilder& DatumIfSet(std::string_view key, const std::optional<Vyid>& value, bool asString);
    TrackEventBuilder& DatumIfSet(std::string_view key, const std::optional<Pid>& value, bool asString);
    TrackEventBuilder& DatumIfSet(std::string_view key, const std::optional<Core::ClientId>& value, bool asString);
    /// "yyyy-MM-dd", unless the date is the default one.
    TrackEventBuilder& DatumIfSet(std::string_view key, DateTime date);

    /// Nothing without data members.
    std::shared_ptr<TrackEvent> Build() const;

private:
    std::optional<std::string> _eventNamespace;
    std::string _eventName;
    std::string _eventVersion;
    std::optional<std::map<std::string, Core::Variant, LinguisticLess>> _data;
    bool _highPriority = false;
    bool _isAutoCollected = false;
    std::optional<std::int64_t> _clientDeviceTs;
};

} // namespace Corvane::Services::Track
