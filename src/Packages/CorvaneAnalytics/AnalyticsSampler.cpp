#include "Packages/CorvaneAnalytics/AnalyticsSampler.h"

#include "Packages/CorvaneAnalytics/AnalyticsChecks.h"
#include "Runtime/Format.h"

namespace Corvane::Metrics::Analytics {

bool AnalyticsSampler::Usable(std::string_view asker) const
{
    if (!_disposed)
        return true;
    return Holds(false, Runtime::Format("AnalyticsSampler was already disposed when calling {0}()", asker));
}

} // namespace Corvane::Metrics::Analytics
