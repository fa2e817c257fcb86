#pragma once

#include "Runtime/Namespace.h"

#include <optional>
#include <random>
#include <string>

namespace Corvane::Core::VLogger {

/// Decides whether entries are sampled at `sampleRate` (0 to 1): each time afresh, or once per user, so that one
/// user's entries are all kept or all dropped.
class LogSampler
{
public:
    LogSampler(double sampleRate, bool sampleByUser) : _sampleRate(sampleRate), _sampleByUser(sampleByUser) {}

    /// With sampling by user, an absent id or the last user's id gives the last decision.
    bool IsSampled(const std::optional<std::string>& userId = std::nullopt);

private:
    double Draw() { return std::uniform_real_distribution<double>(0.0, 1.0)(_random); }

    double _sampleRate;
    bool _sampleByUser;
    std::mt19937_64 _random{std::random_device{}()};
    bool _isUserSampled = false;
    std::optional<std::string> _userId;
};

} // namespace Corvane::Core::VLogger
