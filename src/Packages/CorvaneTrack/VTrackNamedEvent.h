#pragma once

#include "Packages/CorvaneTrack/VTrackKind.h"

#include <initializer_list>

// Properties of named events, each writing one field of the kind.
#define QUADREL_TEXT_PROPERTY(Name, Key)                                                                               \
    void Name(std::string value)                                                                                       \
    {                                                                                                                  \
        Write(Key, Core::Variant(std::move(value)));                                                                   \
    }
#define QUADREL_NUMBER_PROPERTY(Name, Key)                                                                             \
    void Name(std::optional<std::int64_t> value)                                                                       \
    {                                                                                                                  \
        Write(Key, value);                                                                                             \
    }
#define QUADREL_DECIMAL_PROPERTY(Name, Key)                                                                            \
    void Name(std::optional<double> value)                                                                             \
    {                                                                                                                  \
        Write(Key, value);                                                                                             \
    }
/// An enumeration through its value table; a member outside the table writes the table's first value.
#define QUADREL_ENUM_PROPERTY(Name, Key, Enum, Map)                                                                    \
    void Name(Enum value)                                                                                              \
    {                                                                                                                  \
        Write(Key, Core::Variant(WireValue(Map, value)));                                                              \
    }

namespace Corvane::Services::Track {

/// A named typed event: a fixed name and version on one kind, fixed fields written at creation, and properties
/// named after the schema that each write one field of the kind.
template <class Kind> class VTrackNamedEvent : public VTrackEvent
{
public:
    void SetIsAutoCollected(bool isAutoCollected) { _kind.IsAutoCollected = isAutoCollected; }
    void AppLoadId(std::optional<std::int64_t> id) { Write("appLoadId", id); }
    std::shared_ptr<TrackEvent> ToTrackEvent() const override { return _kind.ToTrackEvent(); }
    /// The kind underneath, for what the schema's properties do not cover.
    Kind& Fields() { return _kind; }

protected:
    VTrackNamedEvent(std::string_view name, std::string_view version,
                     std::initializer_list<std::pair<std::string_view, std::string_view>> fixed) :
        _kind(std::string(name), std::string(version))
    {
        for (const auto& [key, value] : fixed)
            _kind.Set(key, Core::Variant(value));
    }

    void Write(std::string_view key, std::optional<Core::Variant> value) { _kind.Set(key, std::move(value)); }
    template <class T> void Write(std::string_view key, const std::optional<T>& value)
    {
        _kind.Set(key, value ? std::optional<Core::Variant>(*value) : std::nullopt);
    }

private:
    Kind _kind;
};

} // namespace Corvane::Services::Track
