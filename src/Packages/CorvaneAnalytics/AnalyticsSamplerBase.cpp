#include "Packages/CorvaneAnalytics/AnalyticsSamplerBase.h"

namespace Corvane::Metrics::Analytics {

void AnalyticsSamplerBase::Dispose(bool)
{
    _disposed = true;
}

} // namespace Corvane::Metrics::Analytics
