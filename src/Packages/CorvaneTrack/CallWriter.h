#pragma once

#include "Packages/CorvaneTrack/TrackCalls.h"

#include "Packages/CorvaneCore/Json/JsonFragment.h"

#include <functional>
#include <initializer_list>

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

    /// A text the call cannot go without: written "always", or the call is refused ("!string.IsNullOrEmpty(key)").
    bool Required(std::string_view key, const OptText& text);
    using NamedText = std::pair<std::string_view, std::reference_wrapper<const std::string>>;
    /// Several texts in a row, each only when given.
    void Texts(std::initializer_list<NamedText> texts);
    /// Texts under one key with a running number from 1 ("clickType1", "clickType2", ...), each only when given.
    void Numbered(std::string_view key, std::initializer_list<std::reference_wrapper<const std::string>> texts);

    /// A failed check of the call; it is written all the same and then refused.
    bool Check(bool holds, std::string_view message);
    bool Checked() const { return _checksHeld; }

private:
    Core::JsonFragment& _out;
    bool _checksHeld = true;
};

} // namespace Corvane::Services::Track
