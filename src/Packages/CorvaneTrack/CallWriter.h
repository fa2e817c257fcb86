#pragma once

#include "Packages/CorvaneTrack/TrackCalls.h"

#include "Packages/CorvaneCore/Json/JsonFragment.h"

namespace Corvane::Services::Track {

/// Writes the members of a tracking call by the encodings of the tracking service: "always" members even when
/// absent (as null), the others only when given (texts when not empty). Times are milliseconds since 1970.
class CallWriter
{
public:
    explicit CallWriter(Core::JsonFragment& out) : _out(out) {}

    void Always(std::string_view key, const OptText& text);
    void Always(std::string_view key, std::string_view text) { _out.Put(key, text); }
    void Always(std::string_view key, std::optional<std::int64_t> value);
    void Always(std::string_view key, double value) { _out.Put(key, value); }
    void Text(std::string_view key, std::string_view text);
    void OptionalText(std::string_view key, const OptText& text);
    void Number(std::string_view key, std::optional<int> value);
    void Number(std::string_view key, std::optional<std::int64_t> value);
    void Number(std::string_view key, std::optional<double> value);
    void Number(std::string_view key, const std::optional<Core::Snid>& value);
    void Number(std::string_view key, const std::optional<Core::ClientId>& value);
    void Number(std::string_view key, const std::optional<Vyid>& value);
    void Flag(std::string_view key, std::optional<bool> value);
    void FlagText(std::string_view key, std::optional<bool> value);
    /// The decimal digits as a JSON string.
    void AsText(std::string_view key, std::optional<std::int64_t> value);
    void AsText(std::string_view key, const std::optional<Core::Snid>& value);
    void AsText(std::string_view key, const std::optional<Vyid>& value);
    void Id(std::string_view key, const std::optional<Pid>& value);
    void Milliseconds(std::string_view key, const std::optional<DateTime>& time);
    /// "clientDeviceTs": the given time or now.
    void ClientDeviceTs(const std::optional<DateTime>& time);
    void List(std::string_view key, const VyidList& ids);
    void List(std::string_view key, const PidList& ids);
    void TextList(std::string_view key, const std::vector<std::string>& texts);
    void Taxonomy(const Track::Taxonomy& taxonomy);
    void OverrideTaxonomy(const Track::Taxonomy& taxonomy);

    /// A failed check of the call; it is written all the same and then refused.
    bool Check(bool holds, std::string_view message);
    bool Checked() const { return _checksHeld; }

private:
    Core::JsonFragment& _out;
    bool _checksHeld = true;
};

} // namespace Corvane::Services::Track
