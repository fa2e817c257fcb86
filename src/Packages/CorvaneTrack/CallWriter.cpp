/*
 * Puts the fields of a call into a JSON fragment. The methods differ mainly in how they treat a
 * missing or empty value: some leave the key out, some write null, and one puts the current time
 * in its place. Failed checks are gathered in one flag that no method here sets back, so several
 * checks can be made in a row and the last answer covers them all.
 */
#include "Packages/CorvaneTrack/CallWriter.h"

#include "Runtime/Format.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"

namespace Corvane::Services::Track {

// The key is present in every case: a missing text becomes null, while an empty one stays an empty
// string.
void CallWriter::Always(std::string_view key, const OptText& text)
{
    if (text)
        _out.Put(key, std::string_view(*text));
    else
        _out.PutNull(key);
}

void CallWriter::Always(std::string_view key, std::optional<std::int64_t> value)
{
    if (value)
        _out.Put(key, *value);
    else
        _out.PutNull(key);
}

void CallWriter::Text(std::string_view key, std::string_view text)
{
    if (!text.empty())
        _out.Put(key, text);
}

// Missing and empty texts are both left out, unlike in Always.
void CallWriter::OptionalText(std::string_view key, const OptText& text)
{
    if (text)
        Text(key, std::string_view(*text));
}

// Only a missing value is left out; zero is written. The other Number overloads follow the same
// rule.
void CallWriter::Number(std::string_view key, std::optional<int> value)
{
    if (value)
        _out.Put(key, *value);
}

void CallWriter::Number(std::string_view key, std::optional<std::int64_t> value)
{
    if (value)
        _out.Put(key, *value);
}

void CallWriter::Number(std::string_view key, std::optional<double> value)
{
    if (value)
        _out.Put(key, *value);
}

void CallWriter::Number(std::string_view key, const std::optional<Core::Snid>& value)
{
    if (value)
        _out.Put(key, value->Value());
}

void CallWriter::Number(std::string_view key, const std::optional<Core::ClientId>& value)
{
    if (value)
        _out.Put(key, value->Value());
}

void CallWriter::Number(std::string_view key, const std::optional<Vyid>& value)
{
    if (value)
        _out.Put(key, value->Value());
}

void CallWriter::Flag(std::string_view key, std::optional<bool> value)
{
    if (value)
        _out.Put(key, *value);
}

// Writes the flag as a JSON string, so false becomes "false" in quotes and not a JSON boolean.
void CallWriter::FlagText(std::string_view key, std::optional<bool> value)
{
    if (value)
        _out.Put(key, std::string_view(*value ? "true" : "false"));
}

// Writes the number as a JSON string: 42 becomes "42". The temporary text lives until the
// statement ends, so the view is valid throughout Put.
void CallWriter::AsText(std::string_view key, std::optional<std::int64_t> value)
{
    if (value)
        _out.Put(key, std::string_view(std::to_string(*value)));
}

void CallWriter::AsText(std::string_view key, const std::optional<Core::Snid>& value)
{
    if (value)
        AsText(key, std::optional<std::int64_t>(value->Value()));
}

void CallWriter::AsText(std::string_view key, const std::optional<Vyid>& value)
{
    if (value)
        AsText(key, std::optional<std::int64_t>(value->Value()));
}

void CallWriter::Id(std::string_view key, const std::optional<Pid>& value)
{
    if (value)
        _out.Put(key, std::string_view(value->ToString()));
}

void CallWriter::Milliseconds(std::string_view key, const std::optional<DateTime>& time)
{
    if (time)
        _out.Put(key, Core::TimeUtil::DateTimeToMillisecondsTimeStampAsLong(*time));
}

// The key is never left out: without a given time, the moment of writing is used.
void CallWriter::ClientDeviceTs(const std::optional<DateTime>& time)
{
    _out.Put("clientDeviceTs", time ? Core::TimeUtil::DateTimeToMillisecondsTimeStampAsLong(*time)
                                    : Core::TimeUtil::CurrentTimeStampInMilliseconds());
}

namespace {

// A missing list writes no key, while an empty list writes an empty array.
template <class Ids> void WriteIds(Core::JsonFragment& out, std::string_view key, const Ids& ids)
{
    if (!ids)
        return;
    out.ObjectKey(key);
    out.ArrayBegin();
    for (const auto& id : *ids)
        out.Write(std::string_view(id.ToString()));
    out.ArrayEnd();
}

} // namespace

void CallWriter::List(std::string_view key, const VyidList& ids)
{
    WriteIds(_out, key, ids);
}

void CallWriter::List(std::string_view key, const PidList& ids)
{
    WriteIds(_out, key, ids);
}

// Unlike Text, this keeps empty strings, and an empty list still gives an array.
void CallWriter::TextList(std::string_view key, const std::vector<std::string>& texts)
{
    _out.ObjectKey(key);
    _out.ArrayBegin();
    for (const std::string& text : texts)
        _out.Write(std::string_view(text));
    _out.ArrayEnd();
}

void CallWriter::Taxonomy(const Track::Taxonomy& taxonomy)
{
    Text("kingdom", taxonomy.Kingdom);
    Text("phylum", taxonomy.Phylum);
    Text("class", taxonomy.Class);
    Text("family", taxonomy.Family);
    Text("genus", taxonomy.Genus);
}

// The same ranks under keys of their own, so both taxonomies fit in one object without a clash.
// Empty ranks are left out.
void CallWriter::OverrideTaxonomy(const Track::Taxonomy& taxonomy)
{
    Text("overrideKingdom", taxonomy.Kingdom);
    Text("overridePhylum", taxonomy.Phylum);
    Text("overrideClass", taxonomy.Class);
    Text("overrideFamily", taxonomy.Family);
    Text("overrideGenus", taxonomy.Genus);
}

bool CallWriter::Required(std::string_view key, const OptText& text)
{
    // For the key "name" the message reads !string.IsNullOrEmpty(name).
    if (!Check(text && !text->empty(), Runtime::Format("!string.IsNullOrEmpty({0})", key)))
        return false;
    Always(key, text);
    return true;
}

// The pairs hold references, so the strings must outlive the call.
void CallWriter::Texts(std::initializer_list<NamedText> texts)
{
    for (const auto& [key, text] : texts)
        Text(key, text.get());
}

void CallWriter::Numbered(std::string_view key, std::initializer_list<std::reference_wrapper<const std::string>> texts)
{
    std::size_t number = 0;
    // The number advances for empty texts as well, so each text keeps its position: "a", "", "c"
    // under the key "st" give st1 and st3.
    for (const std::string& text : texts)
        Text(Runtime::Format("{0}{1}", key, ++number), text);
}

// Answers for the checks made so far, not for this one alone: after one failure, later checks
// return false even when their own condition holds.
bool CallWriter::Check(bool holds, std::string_view message)
{
    // The message goes in as an argument, so braces inside it are not taken for placeholders.
    if (!Core::Preconditions::True(holds, "{0}", message))
        _checksHeld = false;
    return _checksHeld;
}

} // namespace Corvane::Services::Track
