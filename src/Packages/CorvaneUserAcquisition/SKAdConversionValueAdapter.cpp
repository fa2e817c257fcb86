/*
 * Asks the Dravex service for two experiments and turns their text variables into a conversion
 * configuration or a conversion value. Both requests take the same path: `Query` builds the
 * question from the device's system version, the service answers, and `Assignment` picks out the
 * successful assignment or logs why there is none. Callers meet three kinds of trouble: an empty
 * optional when no request could be made, an exception when the request or its parsing threw, and
 * otherwise an object whose own fields show how well the answer was read.
 */
#include "Packages/CorvaneUserAcquisition/SKAdConversionValueAdapter.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Packages/CorvaneUserAcquisition/SKAdConversionValueAdapterBase.h"
#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"
#include "Runtime/Strings.h"
#include "Runtime/TimeSpan.h"

#include <functional>

namespace Corvane::Metrics::UserAcquisition {

namespace {

constexpr std::string_view AdapterType = "Corvane.Metrics.UserAcquisition.SKAdConversionValueAdapter";

// Bounds the text to `ErrorTextLength` characters for the log; a shorter text stays whole.
std::string Cut(std::string_view text)
{
    return std::string(text.substr(0, SKAdConversionValueAdapter::ErrorTextLength));
}

// Blanks around the number are removed first, so " 12 " reads as 12.
std::optional<int> ParseInt(std::string_view text)
{
    return ParseInt32(Trim(text));
}

/// A variable's text, from a text or any other JSON value.
std::optional<std::string> TextOf(const Core::Variant* value)
{
    // A missing key and a JSON null look the same to callers.
    if (!value || value->IsNull())
        return std::nullopt;
    // Texts must be caught before serializing, which would put quotes around them: "4" has to stay
    // 4 to be read as a number. A JSON number 4 or a true goes through the serializer and comes
    // out as `4` or `true`.
    if (const std::string* text = value->AsString())
        return *text;
    return Core::Json::Serialize(*value);
}

// Lists experiment names for the trace only, without their variables. "null" means there are no
// assignments at all, while an empty text means a map without entries.
std::string AssignmentsText(const std::optional<Services::AssignmentsResult>& outcome)
{
    if (!outcome || !outcome->Assignments())
        return "null";
    std::vector<std::string> names;
    for (const auto& [name, assignment] : *outcome->Assignments())
        names.push_back(name);
    return Join(names, ", ");
}

// Gives "null" both for an absent outcome and for an outcome without an error, so it can be called
// on a success as well.
std::string ErrorText(const std::optional<Services::AssignmentsResult>& outcome)
{
    const auto error = outcome ? outcome->ErrorInfo() : nullptr;
    return error ? error->ToString() : std::string("null");
}

/// The successful assignment of the experiment, or why there is none.
const Services::DravexAssignmentResult* Assignment(const std::optional<Services::AssignmentsResult>& outcome,
                                                   std::string_view experiment, std::string_view caller,
                                                   bool reportMissingExperiment)
{
    const std::string prefix(caller);
    if (!outcome) {
        UALogger::Error(AdapterType, caller, prefix + " received null response");
        return nullptr;
    }
    if (!outcome->Assignments()) {
        // The service's error text can be of any length, so it is cut before logging.
        UALogger::Error(AdapterType, caller, prefix + " " + Cut(ErrorText(outcome)));
        return nullptr;
    }
    const auto found = outcome->Assignments()->find(std::string(experiment));
    if (found == outcome->Assignments()->end()) {
        // The flag changes only the wording of the log. The configuration request passes false and
        // the poll passes true; both get a null pointer.
        UALogger::Error(AdapterType, caller,
                        reportMissingExperiment ? prefix + " missing experiment"
                                                : prefix + " request unexpected null results response");
        return nullptr;
    }
    if (!found->second.IsSuccessful()) {
        UALogger::Error(AdapterType, caller, prefix + " request unexpected null results response");
        return nullptr;
    }
    // Points into the caller's outcome, so it is valid only while that outcome lives and its map
    // is left unchanged.
    return &found->second;
}

} // namespace

SKAdConversionValueAdapter::SKAdConversionValueAdapter(std::shared_ptr<Services::DravexServiceBase> dravexService,
                                                       std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
                                                       Services::DravexEnvironment environment) :
    _deviceInfo(std::move(deviceInfo)), _environment(environment)
{
    // A missing service is not fatal here: `Query` notices the empty member and refuses to build a
    // request.
    if (Core::Preconditions::NotNull(dravexService, "dravexService"))
        _dravexService = std::move(dravexService);
}

std::optional<Services::DravexAssignmentsQuery> SKAdConversionValueAdapter::Query(std::string_view experiment) const
{
    const auto version = _deviceInfo ? _deviceInfo->OperatingSystemVersion() : std::nullopt;
    // A missing version and a missing service end here alike, under the same log text. This test
    // is also what allows both request methods to use `_dravexService` without checking it again.
    if (!version || !_dravexService) {
        UALogger::Error(AdapterType, "Query", "Invalid iOS version");
        return std::nullopt;
    }
    Services::DravexAssignmentsQuery query;
    query.Experiments = {std::string(experiment)};
    Services::StringMap attributes;
    attributes.Set("request.client.os_version", version->ToString());
    // The major version is written through the "F" format of a double, not as a plain integer;
    // another format would change the text that the service receives.
    attributes.Set("request.client.os_major_version", ToText(static_cast<double>(version->Major), "F"));
    attributes.Set("request.client.ua_sdk_version", std::string(PackageVersion));
    query.Attributes = std::move(attributes);
    query.Environment = _environment;
    query.MaxRetries = DravexRequestMaxRetries;
    return query;
}

Task<std::optional<ConversionConfiguration>> SKAdConversionValueAdapter::GetConfigurationAsync()
{
    auto query = Query(ConfigurationExperiment);
    // Nothing was asked, which differs from a returned configuration that still holds its defaults
    // because the answer was unusable.
    if (!query)
        co_return std::nullopt;
    UALogger::Trace(AdapterType, "GetConfigurationAsync", "SKAdConversionValueAdapter GetConfigurationAsync");
    try {
        // The query is moved out of the optional and must not be read after this line.
        const Services::AssignmentsResult outcome = co_await _dravexService->Assignments(std::move(*query));
        co_return DravexResultToConfiguration(outcome);
    } catch (const std::exception& error) {
        UALogger::Error(AdapterType, "GetConfigurationAsync",
                        std::string("SKAdConversionValueAdapter GetConfigurationAsync exception ") + error.what());
        // Logged here, then passed on, so the awaiting caller has to handle it. Parsing sits
        // inside the same block and is covered too.
        throw;
    }
}

Task<std::optional<ConversionResult>> SKAdConversionValueAdapter::GetConversionValueAsync()
{
    auto query = Query(PollExperiment);
    // As with the configuration, an empty optional means no request was sent; a request that was
    // answered badly returns a result instead.
    if (!query)
        co_return std::nullopt;
    UALogger::Trace(AdapterType, "GetConversionValueAsync", "SKAdConversionValueAdapter GetConversionValueAsync");
    try {
        const Services::AssignmentsResult outcome = co_await _dravexService->Assignments(std::move(*query));
        co_return DravexResultToConversionValue(outcome);
    } catch (const std::exception& error) {
        UALogger::Error(AdapterType, "GetConversionValueAsync",
                        std::string("SKAdConversionValueAdapter GetConversionValueAsync exception ") + error.what());
        throw;
    }
}

ConversionConfiguration
SKAdConversionValueAdapter::DravexResultToConfiguration(const std::optional<Services::AssignmentsResult>& outcome)
{
    constexpr std::string_view Caller = "DravexResultToConfiguration";
    UALogger::Trace(AdapterType, Caller,
                    Format("Dravex CV Config Response - Assignments : {0} ErrorInfo : {1}", AssignmentsText(outcome),
                           ErrorText(outcome)));
    // Starts from the defaults. Each valid variable overwrites only its own field, so a partial
    // answer gives a mixture of remote and default values.
    ConversionConfiguration config;
    const Services::DravexAssignmentResult* assignment = Assignment(outcome, ConfigurationExperiment, Caller, false);
    if (!assignment)
        return config;
    UALogger::Trace(AdapterType, Caller, "DravexResultToConfiguration result returned");
    const Services::StringMap& variables = assignment->Variables();
    if (variables.empty()) {
        UALogger::Error(AdapterType, Caller, "DravexResultToConfiguration no values returned");
        return config;
    }
    int parsed = 0;
    // Applies one variable and counts it if its text is valid. A missing variable is passed over
    // without a log entry, an invalid one is logged; neither is counted, and the field keeps its
    // default.
    const auto read = [&](std::string_view key, const std::function<bool(const std::string&)>& apply) {
        const std::string* value = variables.Find(std::string(key));
        if (!value)
            return;
        if (apply(*value))
            ++parsed;
        else
            UALogger::Error(AdapterType, Caller,
                            "DravexResultToConfiguration invalid " + std::string(key) + ":" + *value + " returned");
    };
    // The inner function keeps a reference to the field, which holds because `read` calls it at
    // once while `config` is alive. Fractions are accepted: "1.5" becomes one and a half seconds.
    const auto seconds = [](TimeSpan& field) {
        return [&field](const std::string& text) {
            const auto number = ParseDouble(Trim(text));
            if (number)
                field = TimeSpan::FromSeconds(*number);
            return number.has_value();
        };
    };
    // Same pattern for whole numbers; a text such as "1.5" is not one, so it is reported and the
    // default stays.
    const auto whole = [](int& field) {
        return [&field](const std::string& text) {
            const auto number = ParseInt(text);
            if (number)
                field = *number;
            return number.has_value();
        };
    };
    read("use_corvane_cv", [&](const std::string& text) {
        const auto value = ParseBoolean(text);
        if (value)
            config.UseCorvaneCv = *value;
        return value.has_value();
    });
    read("max_cv_update_time_sec", seconds(config.MaxCvUpdateTimeSec));
    read("cv_poll_interval_sec", seconds(config.CvPollIntervalSec));
    read("reserved_error_value", whole(config.ReservedErrorValue));
    read("cv2_poll_dravex_interval_sec", seconds(config.Cv2PollIntervalSec));
    read("cv3_poll_dravex_interval_sec", seconds(config.Cv3PollIntervalSec));
    read("skan_window1_end_time_sec", seconds(config.SkanWindow1EndTimeSec));
    read("skan_window2_end_time_sec", seconds(config.SkanWindow2EndTimeSec));
    read("skan_window3_end_time_sec", seconds(config.SkanWindow3EndTimeSec));
    read("reserved_error_value_coarse_grained", whole(config.ReservedErrorValueCoarseGrained));
    read("window1_default_fine_cv", whole(config.Window1DefaultFineGrainedValue));
    read("window1_default_coarse_cv", whole(config.Window1DefaultCoarseGrainedValue));
    read("window2_default_coarse_cv", whole(config.Window2DefaultCoarseGrainedValue));
    read("window3_default_coarse_cv", whole(config.Window3DefaultCoarseGrainedValue));
    // True only if the number of valid variables equals `FieldCount`, so adding or removing a
    // `read` call means changing that constant too. With the 14 reads above, one bad text leaves
    // `parsed` at 13, yet the other 13 values remain in `config`.
    config.RemoteConfigParsed = parsed == ConversionConfiguration::FieldCount;
    return config;
}

ConversionResult
SKAdConversionValueAdapter::DravexResultToConversionValue(const std::optional<Services::AssignmentsResult>& outcome)
{
    constexpr std::string_view Caller = "DravexResultToConversionValue";
    UALogger::Trace(AdapterType, Caller,
                    Format("Dravex CV Poll Response - Assignments : {0} ErrorInfo : {1}", AssignmentsText(outcome),
                           ErrorText(outcome)));
    ConversionResult result;
    const Services::DravexAssignmentResult* assignment = Assignment(outcome, PollExperiment, Caller, true);
    // `Assignment` has already logged its own failures, so only the case without variables is
    // reported here.
    if (!assignment || assignment->Variables().empty()) {
        if (assignment)
            UALogger::Error(AdapterType, Caller, "DravexResultToConversionValue no values returned");
        result.Status = ConversionRequestResult::Error;
        return result;
    }
    const Services::StringMap& variables = assignment->Variables();
    // Sets the status to success only for a readable number. A missing or invalid value leaves the
    // status as the result was created with, not as `Error`.
    const auto skan3 = [&](const std::optional<std::string>& value) {
        if (!value)
            return;
        if (const auto fine = ParseInt(*value)) {
            result.FineGrainedConversionValue = *fine;
            result.Status = ConversionRequestResult::Success;
        } else {
            UALogger::Error(AdapterType, Caller,
                            "DravexResultToConversionValue invalid skan3 conversion_value:" + *value + " returned");
        }
    };
    // The answer comes in two shapes: a `skan_cv` variable holding a JSON object, or, without it,
    // a plain `conversion_value`. When both are present, `skan_cv` wins and the plain one is not
    // read.
    const std::string* skanCv = variables.Find(std::string("skan_cv"));
    if (!skanCv) {
        UALogger::Trace(AdapterType, Caller, "DravexResultToConversionValue does not contain skan_cv key");
        const std::string* value = variables.Find(std::string("conversion_value"));
        skan3(value ? std::optional(*value) : std::nullopt);
        return result;
    }
    UALogger::Trace(AdapterType, Caller, "DravexResultToConversionValue skanCV:" + *skanCv);
    Core::Variant parsed;
    // Malformed JSON must not escape as an exception. It leaves `parsed` as it was
    // default-constructed, and the dictionary test below decides what follows.
    try {
        parsed = Core::Json::Deserialize(*skanCv);
    } catch (...) {
    }
    const Core::VariantMap* object = parsed.AsDictionary();
    if (!object) {
        UALogger::Error(AdapterType, Caller,
                        "DravexResultToConversionValue returns non-dictionary JSON format data for skan_cv");
        result.Status = ConversionRequestResult::Error;
        return result;
    }
    // An empty object gets its own message; it would otherwise fall through to the version step
    // and be reported less clearly.
    if (object->empty()) {
        UALogger::Error(AdapterType, Caller, "DravexResultToConversionValue received an empty JSON for skan_cv");
        result.Status = ConversionRequestResult::Error;
        return result;
    }
    // A missing or unreadable version leaves the result's default version in force, and only the
    // unreadable one is logged.
    if (const auto version = TextOf(object->Find("skan_version"))) {
        // Only 4 selects `Skan4`; any other number, 3 or 5 alike, is treated as `Skan3`.
        if (const auto number = ParseInt(*version))
            result.SkanVersion = *number == 4 ? SkanVersion::Skan4 : SkanVersion::Skan3;
        else
            UALogger::Error(AdapterType, Caller,
                            "DravexResultToConversionValue invalid skan_version:" + *version +
                                " from SKAN CV returned");
    }
    // The older form needs just the conversion value, so the four-field check below is skipped.
    if (result.SkanVersion == SkanVersion::Skan3) {
        skan3(TextOf(object->Find("conversion_value")));
        return result;
    }
    int count = 0;
    std::vector<std::pair<std::string, std::string>> invalid;
    // Unlike `read` in the configuration parser, a missing key counts as invalid here and is
    // listed with the value "null". Problems are collected first and logged later, together with
    // the count.
    const auto field = [&](std::string_view key, const std::function<bool(const std::string&)>& apply) {
        const auto text = TextOf(object->Find(key));
        if (text && apply(*text))
            ++count;
        else
            invalid.emplace_back(std::string(key), text.value_or("null"));
    };
    field("conversion_value", [&](const std::string& text) {
        const auto value = ParseInt(text);
        if (value)
            result.FineGrainedConversionValue = *value;
        return value.has_value();
    });
    field("coarse_grained_conversion_value", [&](const std::string& text) {
        const auto value = ParseInt(text);
        if (value)
            result.CoarseGrainedConversionValue = *value;
        return value.has_value();
    });
    // A JSON true and the text "true" both work, because `TextOf` has turned the value into text
    // by now.
    field("is_window_locked", [&](const std::string& text) {
        const auto value = ParseBoolean(text);
        if (value)
            result.IsWindowLocked = *value;
        return value.has_value();
    });
    // Only the form is tested here: any whole number is stored as the window number.
    field("conversion_window_number", [&](const std::string& text) {
        const auto value = ParseInt(text);
        if (value)
            result.ConversionWindowNumber = *value;
        return value.has_value();
    });
    // All fields or nothing: four calls to `field` feed this count, so the constant has to follow
    // them. Given 12, "x", true and 1 in the order read above, the count is 3 and the coarse value
    // is listed as invalid.
    if (count == Skan4FieldCount) {
        result.Status = ConversionRequestResult::Success;
        return result;
    }
    UALogger::Error(AdapterType, Caller,
                    Format("DravexResultToConversionValue parsedVariablesCount:{0} is not equal to "
                           "SKAN4_FIELD_COUNT:{1} for SKAN CV",
                           count, Skan4FieldCount));
    // Orders the messages by key, so the log does not depend on the order of the checks: the
    // coarse value comes first and the lock last.
    std::ranges::sort(invalid);
    for (const auto& [key, value] : invalid)
        UALogger::Error(AdapterType, Caller,
                        "DravexResultToConversionValue invalid " + key + ":" + value + " from SKAN CV returned");
    // Fields read before the failure keep their new values, so callers must test the status before
    // using them.
    result.Status = ConversionRequestResult::Error;
    return result;
}

} // namespace Corvane::Metrics::UserAcquisition
