#pragma once

#include "Packages/CorvaneAnalytics/Adapters/LogBuilderBase.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Log/IPerformanceMetric.h"

#include <memory>
#include <string>

namespace Corvane::Metrics::Analytics::Adapters {

/// A metric of the package: a name and the keys its builder gave. A builder that fails its checks leaves the
/// failing part out; the metric goes out all the same.
class AnalyticsMetric final : public Services::IPerformanceMetric
{
public:
    static constexpr std::string_view PerformanceName = "analytics_performance";
    static constexpr std::string_view LoadTimeName = "analytics_load_time";
    static constexpr std::string_view CrashName = "analytics_crash";

    static std::shared_ptr<AnalyticsMetric> Of(const LogPerformanceBuilder& builder);
    static std::shared_ptr<AnalyticsMetric> Of(const LogLoadTimeBuilder& builder);
    static std::shared_ptr<AnalyticsMetric> Of(const LogCrashBuilder& builder);

    std::string Metric() const override { return _name; }
    Core::VariantMap ToJson() const override { return _json; }
    /// For the entry modifiers, which may change a metric before it leaves.
    Core::VariantMap& Json() { return _json; }

private:
    /// Names the metric and adds the common keys, unless a check of the builder fails.
    void AddCommon(std::string_view name, const LogBuilderBase& builder);

    std::string _name;
    Core::VariantMap _json;
};

} // namespace Corvane::Metrics::Analytics::Adapters
