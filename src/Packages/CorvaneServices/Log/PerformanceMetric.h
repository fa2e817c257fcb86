#pragma once

#include "Packages/CorvaneServices/Log/IPerformanceMetric.h"

#include "Packages/CorvaneCore/Json/Variant.h"

#include "Runtime/Enum.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Services {

/// The log package's ready-made metrics, one member for each.
enum class PerformanceMetricKind {
    AppInfo,
    BetweenLevels,
    Complete,
    Demographic,
    DeviceInfo,
    FirstClick,
    Interactive,
    Last60Seconds,
    Level,
    LevelUp,
    LoadToInteractive,
    Lobby,
    LoginFunnel,
    LoginFunnelFailure,
    LoginFunnelView,
    NetworkPerf,
    SessionInfo,
    StutterGameAction,
    StutterLast60Seconds,
    StutterLevel,
    StutterLoadToInteractive,
    ToActivity,
};
QUADREL_ENUM(PerformanceMetricKind, AppInfo, BetweenLevels, Complete, Demographic, DeviceInfo, FirstClick, Interactive,
             Last60Seconds, Level, LevelUp, LoadToInteractive, Lobby, LoginFunnel, LoginFunnelFailure, LoginFunnelView,
             NetworkPerf, SessionInfo, StutterGameAction, StutterLast60Seconds, StutterLevel, StutterLoadToInteractive,
             ToActivity)

/// One of the ready-made metrics: its name and keys come from the kind's row of one table (the device keys, then
/// the load-time or login-funnel keys of its family, then its own), and every field is text or unset.
class PerformanceMetric final : public IPerformanceMetric
{
public:
    explicit PerformanceMetric(PerformanceMetricKind kind);

    std::string Metric() const override;
    Core::VariantMap ToJson() const override;

    PerformanceMetricKind Kind() const { return _kind; }
    /// The metric's keys, in the order of its body.
    std::span<const std::string_view> Keys() const;
    /// A key that the metric does not have is refused and changes nothing.
    bool Set(std::string_view key, std::optional<std::string> value);
    const std::optional<std::string>* Get(std::string_view key) const;

private:
    PerformanceMetricKind _kind;
    std::vector<std::optional<std::string>> _values;
};

} // namespace Corvane::Services
