/*
 * Keeps one table row per metric kind, with the metric's name and its ordered key list, and stores
 * a metric's values as a vector of optional texts parallel to that list. The constructor sizes the
 * vector from the row, Set and Get turn a key into an index by linear search, and ToJson walks
 * both sequences side by side. The table is built on first use and does not change afterwards, so
 * an index found once keeps its meaning for the metric's whole life.
 */
#include "Packages/CorvaneServices/Log/PerformanceMetric.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

#include <algorithm>
#include <map>

namespace Corvane::Services {

namespace {

using Keys = std::vector<std::string_view>;

// The views point at string literals, which live as long as the program. Join copies these lists
// into the table, so they must be initialised before the first call of Table().
const Keys DeviceKeys{"buildId",    "deviceManufacturer", "deviceMemoryMB", "deviceModel",  "deviceSKU",
                      "deviceType", "networkCarrier",     "errorCount",     "warningCount", "sessionId"};
const Keys LoadTimeKeys{"defconId", "loadDataType", "loadTimeMS", "skillLevel"};
const Keys LoginFunnelKeys{"category", "loginType", "context", "funnelStep"};

enum class Family { None, Device, LoadTime, LoginFunnel };

struct Row
{
    std::string_view Name;
    Family Base;
    Keys Own;
    // Left empty by the row initialisers, which give the first three members only; Table() fills
    // it before anyone can read the row.
    Keys All;
};

// The order of the appends fixes each key's index. Level, for instance, gets 10 device keys, 4
// load-time keys and 2 of its own, so "levelId" lands at index 14 of 16; for LevelUp, which has no
// family, it is at 0.
Keys Join(Family base, const Keys& own)
{
    Keys all;
    // LoadTime passes this test and the next one, so the tests must stay separate and not become
    // an else chain.
    if (base == Family::Device || base == Family::LoadTime)
        all.insert(all.end(), DeviceKeys.begin(), DeviceKeys.end());
    if (base == Family::LoadTime)
        all.insert(all.end(), LoadTimeKeys.begin(), LoadTimeKeys.end());
    if (base == Family::LoginFunnel)
        all.insert(all.end(), LoginFunnelKeys.begin(), LoginFunnelKeys.end());
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

const std::map<PerformanceMetricKind, Row>& Table()
{
    using K = PerformanceMetricKind;
    static const std::map<PerformanceMetricKind, Row> table = [] {
        std::map<PerformanceMetricKind, Row> rows{
            {K::AppInfo,
             {"app_info", Family::None, {"appBuildNumber", "appVersion", "buildId", "gameSKU", "sessionId"}}},
            {K::BetweenLevels,
             {"between_levels", Family::Device, {"avgFrameTime", "defcon", "levelId", "maxFrameTime", "memUsage"}}},
            {K::Complete, {"complete", Family::LoadTime, {}}},
            {K::Demographic,
             {"demographic",
              Family::None,
              {"ageMax", "ageMin", "birthdate", "city", "country", "email", "emailStatus", "firstName", "gender",
               "ipCountry", "lastName", "locale", "phone", "pictureUrl", "state", "timezone", "userName", "zip"}}},
            {K::DeviceInfo, {"device_info", Family::Device, {"osVersion"}}},
            {K::FirstClick, {"first_click", Family::LoadTime, {}}},
            {K::Interactive, {"interactive", Family::LoadTime, {}}},
            {K::Last60Seconds,
             {"last_60_seconds", Family::Device, {"avgFrameTimeMS", "defcon", "maxFrameTimeMS", "memUsageMB"}}},
            {K::Level, {"level", Family::LoadTime, {"levelId", "sequence"}}},
            {K::LevelUp, {"level_up", Family::None, {"levelId", "timestamp"}}},
            {K::LoadToInteractive,
             {"load_to_interactive", Family::LoadTime, {"avgFrameTime", "maxFrameTime", "memUsage", "defcon"}}},
            {K::Lobby, {"lobby", Family::LoadTime, {}}},
            {K::LoginFunnel, {"login_funnel", Family::LoginFunnel, {"confirmationMethod"}}},
            {K::LoginFunnelFailure,
             {"login_funnel_failure", Family::LoginFunnel, {"errorMessage", "confirmationMethod"}}},
            {K::LoginFunnelView, {"login_funnel_view", Family::LoginFunnel, {"viewName"}}},
            {K::NetworkPerf,
             {"network_perf",
              Family::None,
              {"connTime", "connType", "deviceModel", "deviceType", "reqContLength", "reqHost", "reqMethod",
               "reqSendTime", "reqUri", "resCompressed", "resContLength", "resStatus"}}},
            {K::SessionInfo, {"session_info", Family::None, {"networkConnection", "resumeType", "sessionId"}}},
            {K::StutterGameAction, {"stutter_game_action", Family::Device, {"gameActionId", "stutterRate"}}},
            {K::StutterLast60Seconds, {"stutter_last_60_seconds", Family::Device, {"stutterRate"}}},
            {K::StutterLevel, {"stutter_level", Family::Device, {"levelId", "stutterRate"}}},
            {K::StutterLoadToInteractive, {"stutter_load_to_interactive", Family::Device, {"stutterRate"}}},
            {K::ToActivity,
             {"to_activity", Family::Device, {"avgFrameTime", "defcon", "gameActionId", "maxFrameTime", "memUsage"}}},
        };
        for (auto& [kind, row] : rows)
            row.All = Join(row.Base, row.Own);
        return rows;
    }();
    return table;
}

// at() throws std::out_of_range for a kind without a row, so a new enum member needs a row before
// a metric of that kind can be constructed.
const Row& RowOf(PerformanceMetricKind kind)
{
    return Table().at(kind);
}

} // namespace

PerformanceMetric::PerformanceMetric(PerformanceMetricKind kind) : _kind(kind), _values(RowOf(kind).All.size()) {}

std::string PerformanceMetric::Metric() const
{
    return std::string(RowOf(_kind).Name);
}

std::span<const std::string_view> PerformanceMetric::Keys() const
{
    return RowOf(_kind).All;
}

Core::VariantMap PerformanceMetric::ToJson() const
{
    Core::VariantMap body;
    const auto keys = Keys();
    // An unset field keeps its key in the body, with a default Variant as the value, so all
    // metrics of one kind send the same keys.
    for (std::size_t i = 0; i < keys.size(); ++i)
        body.Set(std::string(keys[i]), _values[i] ? Core::Variant(*_values[i]) : Core::Variant());
    return body;
}

bool PerformanceMetric::Set(std::string_view key, std::optional<std::string> value)
{
    const auto keys = Keys();
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (!Core::Preconditions::True(found != keys.end(), "{0} has no field {1}", Metric(), key))
        return false;
    // The position in the key list is also the position in _values. Passing std::nullopt clears
    // the field again.
    _values[static_cast<std::size_t>(found - keys.begin())] = std::move(value);
    return true;
}

// Null means that the metric has no such key, while a pointer to an empty optional means a known
// key that is unset. The pointer leads into this metric's own storage and must not outlive it.
const std::optional<std::string>* PerformanceMetric::Get(std::string_view key) const
{
    const auto keys = Keys();
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? nullptr : &_values[static_cast<std::size_t>(found - keys.begin())];
}

} // namespace Corvane::Services
