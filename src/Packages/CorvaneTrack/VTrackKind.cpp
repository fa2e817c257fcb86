#include "Packages/CorvaneTrack/VTrackKind.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"
#include "Packages/CorvaneTrack/TrackEventBuilder.h"

#include <algorithm>
#include <array>

namespace Corvane::Services::Track {

namespace {

using enum FieldForm;

// Each kind's own fields, then the common ones.
#define COMMON_FIELDS                                                                                                  \
    {"appLoadId", Number}, {"clientId", Number}, {"overrideAppId", TextIfSet}, {"overrideSnid", TextIfSet},            \
    {                                                                                                                  \
        "playerId", Number                                                                                             \
    }
#define DEVICE_TIME {"clientDeviceTs", Number}

constexpr FieldSpec AssociateFields[] = {{"attribute", TextIfSet},
                                         {"class", AlwaysText},
                                         {"family", TextIfSet},
                                         {"genus", AlwaysText},
                                         {"kingdom", AlwaysText},
                                         {"phylum", AlwaysText},
                                         {"value1", AlwaysText},
                                         {"value2", Number},
                                         {"value3", Number},
                                         {"value4", TextIfSet},
                                         DEVICE_TIME,
                                         COMMON_FIELDS};
constexpr FieldSpec CountFields[] = {{"attribute", AlwaysText},
                                     {"class", AlwaysText},
                                     {"counter", TextIfSet},
                                     {"family", AlwaysText},
                                     {"genus", AlwaysText},
                                     {"kingdom", AlwaysText},
                                     {"phylum", AlwaysText},
                                     {"value", Number},
                                     DEVICE_TIME,
                                     COMMON_FIELDS};
constexpr FieldSpec CountdetailFields[] = {{"number1", Number},
                                           {"number2", Number},
                                           {"number3", Number},
                                           {"number4", Number},
                                           {"number5", Number},
                                           {"number6", Number},
                                           {"number7", Number},
                                           {"number8", Number},
                                           {"string1", TextIfSet},
                                           {"string2", TextIfSet},
                                           {"string3", TextIfSet},
                                           {"string4", TextIfSet},
                                           {"string5", TextIfSet},
                                           {"string6", TextIfSet},
                                           {"string7", TextIfSet},
                                           {"string8", TextIfSet},
                                           DEVICE_TIME,
                                           COMMON_FIELDS};
constexpr FieldSpec DemographicFields[] = {{"age", Number},
                                           {"ageMax", Number},
                                           {"ageMin", Number},
                                           {"birthDate", TextIfSet},
                                           {"channel", TextIfSet},
                                           {"city", AlwaysText},
                                           {"country", TextIfSet},
                                           {"education", TextIfSet},
                                           {"email", TextIfSet},
                                           {"emailStatus", TextIfSet},
                                           {"firstName", AlwaysText},
                                           {"gender", TextIfSet},
                                           {"ip", TextIfSet},
                                           {"ipCountry", TextIfSet},
                                           {"lastName", AlwaysText},
                                           {"locale", TextIfSet},
                                           {"max_age", Number},
                                           {"min_age", Number},
                                           {"phone", TextIfSet},
                                           {"pictureUrl", TextIfSet},
                                           {"state", TextIfSet},
                                           {"timezone", TextIfSet},
                                           {"userName", TextIfSet},
                                           {"zip", TextIfSet},
                                           DEVICE_TIME,
                                           COMMON_FIELDS};
constexpr FieldSpec EconomyFields[] = {{"amount1", Number},
                                       {"amount2", Number},
                                       {"amount3", Number},
                                       {"amount4", Number},
                                       {"class", AlwaysText},
                                       {"currency1", AlwaysText},
                                       {"currency2", AlwaysText},
                                       {"currency3", AlwaysText},
                                       {"currency4", AlwaysText},
                                       {"currencyFlow", TextIfSet},
                                       {"family", TextIfSet},
                                       {"genus", TextIfSet},
                                       {"kingdom", AlwaysText},
                                       {"phylum", AlwaysText},
                                       {"subdivision", TextIfSet},
                                       {"totalAmount", Number},
                                       DEVICE_TIME,
                                       COMMON_FIELDS};
constexpr FieldSpec InstallFields[] = {{"channel", AlwaysText},
                                       {"class", TextIfSet},
                                       {"externalSendId", Number},
                                       {"family", TextIfSet},
                                       {"fromPlayerId", Number},
                                       {"fromUid", Number},
                                       {"genus", TextIfSet},
                                       {"kingdom", TextIfSet},
                                       {"phylum", TextIfSet},
                                       {"sendKey", TextIfSet},
                                       {"sendSnid", Number},
                                       DEVICE_TIME,
                                       COMMON_FIELDS};
constexpr FieldSpec MessageFields[] = {{"channel", TextIfSet},
                                       {"fromPlayerId", Number},
                                       {"overrideClass", TextIfSet},
                                       {"overrideExternalSendId", Number},
                                       {"overrideFamily", TextIfSet},
                                       {"overrideGenus", AlwaysText},
                                       {"overrideKey1", TextIfSet},
                                       {"overrideKey2", TextIfSet},
                                       {"overrideKey3", TextIfSet},
                                       {"overrideKey4", TextIfSet},
                                       {"overrideKey5", TextIfSet},
                                       {"overrideKingdom", TextIfSet},
                                       {"overridePhylum", TextIfSet},
                                       {"overrideSendTime", Number},
                                       {"overrideToClientId", Number},
                                       {"overrideToGameId", Number},
                                       {"overrideToSnid", Number},
                                       {"sendKey", TextIfSet},
                                       {"status", TextIfSet},
                                       {"targetPlayerIds", IdList},
                                       DEVICE_TIME,
                                       COMMON_FIELDS};
constexpr FieldSpec PaymentFields[] = {{"amount1", Decimal},
                                       {"amount2", Decimal},
                                       {"currency1", TextIfSet},
                                       {"kingdom", TextIfSet},
                                       {"local_amount", Decimal},
                                       {"local_currency_code", TextIfSet},
                                       {"phylum", TextIfSet},
                                       {"provider", TextIfSet},
                                       {"receiptId", Number},
                                       {"service_ts", Number},
                                       {"status", TextIfSet},
                                       {"transId", TextIfSet},
                                       {"transactionType", AlwaysText},
                                       DEVICE_TIME,
                                       COMMON_FIELDS};
constexpr FieldSpec SocialFields[] = {{"action", TextIfSet},    {"actionObject", TextIfSet},
                                      {"amount", TextIfSet},    {"attribute1", TextIfSet},
                                      {"class", TextIfSet},     {"family", TextIfSet},
                                      {"genus", TextIfSet},     {"kingdom", TextIfSet},
                                      {"phylum", TextIfSet},    {"targetClientId", Number},
                                      {"targetGameId", Number}, {"targetPlayerIds", IdList},
                                      {"targetSnid", Number},   COMMON_FIELDS};
constexpr FieldSpec VisitFields[] = {{"channel", TextIfSet},
                                     {"class", TextIfSet},
                                     {"externalSendId", Number},
                                     {"family", TextIfSet},
                                     {"fromPlayerId", Number},
                                     {"fromSnid", Number},
                                     {"fromTs", Number},
                                     {"fromVyid", Number},
                                     {"genus", TextIfSet},
                                     {"isActive", Flag},
                                     {"kingdom", TextIfSet},
                                     {"phylum", TextIfSet},
                                     {"SNUid", TextIfSet},
                                     DEVICE_TIME,
                                     COMMON_FIELDS};

#undef COMMON_FIELDS
#undef DEVICE_TIME

} // namespace

const TrackKindSpec VTrackAssociate::Spec{"associate", AssociateFields};
const TrackKindSpec VTrackCount::Spec{"count", CountFields};
const TrackKindSpec VTrackCountdetail::Spec{"countdetail", CountdetailFields};
const TrackKindSpec VTrackDemographic::Spec{"demographic", DemographicFields};
const TrackKindSpec VTrackEconomy::Spec{"economy", EconomyFields};
const TrackKindSpec VTrackInstall::Spec{"install", InstallFields};
const TrackKindSpec VTrackMessage::Spec{"message", MessageFields};
const TrackKindSpec VTrackPayment::Spec{"payment", PaymentFields};
const TrackKindSpec VTrackSocial::Spec{"social", SocialFields, false};
const TrackKindSpec VTrackVisit::Spec{"visit", VisitFields};

const FieldSpec* TrackKindSpec::Find(std::string_view key) const
{
    const auto found = std::ranges::find(Fields, key, &FieldSpec::Key);
    return found == Fields.end() ? nullptr : &*found;
}

VTrackKind::VTrackKind(const TrackKindSpec& kind, std::string eventName, std::string eventVersion) :
    EventName(std::move(eventName)), EventVersion(std::move(eventVersion)), _kind(&kind)
{
    if (kind.StampsCreationTime)
        _values["clientDeviceTs"] = Core::TimeUtil::CurrentTimestamp();
}

VTrackKind& VTrackKind::Set(std::string_view key, std::optional<Core::Variant> value)
{
    const FieldSpec* field = _kind->Find(key);
    if (!Core::Preconditions::NotNull(field, "{0} has no field {1}", _kind->Name, key))
        return *this;
    if (!value || value->IsNull()) {
        _values.erase(std::string(key));
        return *this;
    }
    const bool text = field->Form == FieldForm::AlwaysText || field->Form == FieldForm::TextIfSet;
    if (text && !value->AsString())
        value = value->AsString() ? *value : Core::Variant(value->ToString());
    _values[std::string(key)] = std::move(*value);
    return *this;
}

const Core::Variant* VTrackKind::Get(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

std::shared_ptr<TrackEvent> VTrackKind::ToTrackEvent() const
{
    TrackEventBuilder builder(EventNamespace, EventName, EventVersion);
    for (const auto& [key, value] : _values) {
        const FieldSpec* field = _kind->Find(key);
        if (field && field->Form == FieldForm::TextIfSet && value.AsString() && value.AsString()->empty())
            continue;
        builder.Datum(key, value);
    }
    if (EventData)
        builder.Datum("eventData", *EventData);
    builder.IsAutoCollected(IsAutoCollected);
    return builder.Build();
}

} // namespace Corvane::Services::Track
