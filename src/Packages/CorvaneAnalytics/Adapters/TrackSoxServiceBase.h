#pragma once

namespace Corvane::Metrics::Analytics::Adapters {

/// The place of a tracking-service adapter beside the log-service one; it has no operations yet.
class TrackSoxServiceBase
{
public:
    virtual ~TrackSoxServiceBase() = 0;
};

inline TrackSoxServiceBase::~TrackSoxServiceBase() = default;

} // namespace Corvane::Metrics::Analytics::Adapters
