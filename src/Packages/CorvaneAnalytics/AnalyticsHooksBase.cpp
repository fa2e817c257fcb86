#include "Packages/CorvaneAnalytics/AnalyticsHooksBase.h"

namespace Corvane::Metrics::Analytics {

void AnalyticsHooksBase::Dispose(bool)
{
    _disposed = true;
}

} // namespace Corvane::Metrics::Analytics
