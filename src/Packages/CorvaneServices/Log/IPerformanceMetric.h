#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"

#include "Runtime/Object.h"

#include <string>

namespace Corvane::Services {

/// A named record of fields that the log service sends to the performance endpoints.
class IPerformanceMetric : public virtual Object
{
public:
    virtual std::string Metric() const = 0;
    /// A new map each time, in the metric's key order; unset fields are JSON null.
    virtual Core::VariantMap ToJson() const = 0;
};

} // namespace Corvane::Services
