/*
 * Turns JSON reports from the native side into typed records, and some records back into text. The
 * CreateFromJson functions share one path: null text or text without a JSON object gives no
 * record, and otherwise the fields are read one by one over their defaults, so a partial report
 * still gives a record. The initialisation result goes a step further and splits its networks text
 * into a list of names and versions, which has to be rebuilt whenever that text changes.
 */
#include "Packages/CorvaneAds/Context/SdkReports.h"

#include "Packages/CorvaneAds/Context/UserContext.h"
#include "Packages/CorvaneAds/Context/Utils.h"
#include "Packages/CorvaneAds/Util/CollectionUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Runtime/Console.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads {

namespace {

/// The JSON object of a native report, or none for text that holds no object.
std::optional<Core::VariantMap> ReadObject(const std::string& text)
{
    Core::Variant value = Core::Json::Deserialize(text);
    if (value.AsDictionary())
        return std::move(*value.AsDictionary());
    return std::nullopt;
}

/// A text member, kept as it is when the member is absent or no text.
void ReadText(const Core::VariantMap& object, std::string_view key, OptionalText& field)
{
    if (const Core::Variant* value = object.Find(key)) {
        // An explicit JSON null clears the field, whereas a missing key or a number leaves the
        // default standing.
        if (value->IsNull())
            field.reset();
        else if (const std::string* text = value->AsString())
            field = *text;
    }
}

void ReadBool(const Core::VariantMap& object, std::string_view key, bool& field)
{
    // The field's current value serves as the fallback, so a missing key changes nothing.
    field = CollectionUtil::GetOrDefault<bool>(object, key, field);
}

} // namespace

// Each argument passes through EmptyStringToNull before it is stored, so the fields do not simply
// repeat what the caller gave.
TrackContext::TrackContext(OptionalText counter, OptionalText kingdom, OptionalText phylum, OptionalText clazz,
                           OptionalText family, OptionalText genus, OptionalText value, OptionalText milestone) :
    Counter(Utils::EmptyStringToNull(counter)), Kingdom(Utils::EmptyStringToNull(kingdom)),
    Phylum(Utils::EmptyStringToNull(phylum)), Clazz(Utils::EmptyStringToNull(clazz)),
    Family(Utils::EmptyStringToNull(family)), Genus(Utils::EmptyStringToNull(genus)),
    Value(Utils::EmptyStringToNull(value)), Milestone(Utils::EmptyStringToNull(milestone))
{}

std::string TrackContext::ToString() const
{
    const std::pair<std::string_view, const OptionalText*> parts[] = {
        {"counter", &Counter}, {"kingdom", &Kingdom}, {"phylum", &Phylum}, {"class", &Clazz},
        {"family", &Family},   {"genus", &Genus},     {"value", &Value},   {"milestone", &Milestone}};
    std::string text;
    for (const auto& [name, value] : parts) {
        // Puts the space between parts and none in front of the first.
        if (!text.empty())
            text += ' ';
        // An absent part keeps its label: with just Counter set to "gold", the text starts
        // "counter:gold kingdom: phylum:".
        text.append(name).append(":").append(value->value_or(""));
    }
    return text;
}

std::optional<SessionOrSdkInitializationParameters>
SessionOrSdkInitializationParameters::CreateFromJson(const OptionalText& text)
{
    if (!text)
        return std::nullopt;
    const auto object = ReadObject(*text);
    // Null text returned silently above; text that holds no object is logged in full before the
    // empty result.
    if (!object) {
        Console::Warning("SessionOrSdkInitializationParameters: JSON Error! Exception message: the text is no JSON "
                         "object String object: " +
                         *text);
        return std::nullopt;
    }
    SessionOrSdkInitializationParameters parameters;
    ReadText(*object, "sdk", parameters.sdk);
    ReadBool(*object, "isInitSuccessful", parameters.isInitSuccessful);
    ReadText(*object, "message", parameters.message);
    return parameters;
}

std::string SessionOrSdkInitializationParameters::ToString() const
{
    Core::VariantMap object;
    // Absent text is written as an explicit null under the same key that CreateFromJson reads, so
    // reading the output back clears the field again.
    object.Set("sdk", sdk ? Core::Variant(*sdk) : Core::Variant());
    object.Set("isInitSuccessful", isInitSuccessful);
    object.Set("message", message ? Core::Variant(*message) : Core::Variant());
    return Core::Json::Serialize(object);
}

std::optional<CorvanePrivacyPolicy> CorvanePrivacyPolicy::CreateFromJson(const OptionalText& text)
{
    if (!text)
        return std::nullopt;
    const auto object = ReadObject(*text);
    // Unlike the session parameters, a policy that cannot be read leaves no warning.
    if (!object)
        return std::nullopt;
    CorvanePrivacyPolicy policy;
    ReadBool(*object, "gdprConsent", policy.gdprConsent);
    ReadBool(*object, "isSubjectToGDPR", policy.isSubjectToGDPR);
    ReadBool(*object, "ccpaConsent", policy.ccpaConsent);
    // A report without a timestamp gets 0.
    policy.timestamp = CollectionUtil::GetOrDefault<std::int64_t>(*object, "timestamp", 0);
    return policy;
}

CorvaneTapjoyConsent::CorvaneTapjoyConsent(const std::optional<CorvanePrivacyPolicy>& policy)
{
    // Without a policy both flags keep their member defaults.
    if (!policy)
        return;
    IsSubjectToGDPR = policy->IsSubjectToGDPR();
    IsPlayerGDPRConsent = policy->IsPlayerGDPRConsent();
}

std::optional<ZuvaInitializedResult> ZuvaInitializedResult::CreateFromJson(const OptionalText& text)
{
    if (!text)
        return std::nullopt;
    const auto object = ReadObject(*text);
    if (!object)
        return std::nullopt;
    ZuvaInitializedResult result;
    ReadText(*object, "Mediator", result.Mediator);
    ReadText(*object, "InitializationDuration", result.InitializationDuration);
    ReadText(*object, "Networks", result.Networks);
    ReadText(*object, "DravexAssignments", result.DravexAssignments);
    ReadBool(*object, "AqEnabled", result.AqEnabled);
    // Must follow the reading of Networks, from which the list is built.
    result.BuildNetworkDict();
    return result;
}

// Splits the form a JSON report carries: "a:1;b:2" gives a with version 1 and b with version 2.
void ZuvaInitializedResult::BuildNetworkDict()
{
    BuildNetworkDict(';', ':');
}

void ZuvaInitializedResult::SetNetworkAndMediatorInfo(const OptionalText& networks, std::int64_t initializationDuration,
                                                      ZuvaConstants::MediatorType mediatorType)
{
    InitializationDuration = std::to_string(initializationDuration);
    Mediator = EnumName(mediatorType);
    Networks = networks;
    // The separators are swapped for text given to this method: "a;1:b;2" gives the same two
    // networks as "a:1;b:2" does in a report.
    BuildNetworkDict(':', ';');
}

void ZuvaInitializedResult::BuildNetworkDict(char entrySeparator, char versionSeparator)
{
    // Cleared before the early return, so that null, empty or Unset text leaves an empty list and
    // no entries from an earlier build.
    NetworkDict.clear();
    if (!Networks || Networks->empty() || *Networks == Unset)
        return;
    for (const std::string& entry : Split(*Networks, entrySeparator)) {
        if (entry.empty())
            continue;
        const std::vector<std::string> parts = Split(entry, versionSeparator);
        const std::string& name = parts[0];
        // The first entry for a name wins, and the list keeps the order of the text. With ';' and
        // ':' as separators, "a:1;;a:2;b" gives a with version 1 and b with an empty version: the
        // empty entry is skipped and the second a is ignored.
        const bool known = std::ranges::any_of(NetworkDict, [&](const auto& network) { return network.first == name; });
        if (!known)
            NetworkDict.emplace_back(name, parts.size() > 1 ? parts[1] : std::string());
    }
}

} // namespace Corvane::Ads
