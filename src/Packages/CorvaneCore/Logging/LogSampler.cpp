#include "Packages/CorvaneCore/Logging/LogSampler.h"

#include <cstdint>

namespace Corvane::Core::VLogger {
namespace {

// A fixed hash, so that a user's decision does not depend on the standard library's.
std::uint64_t Fnv1a(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char character : text)
        hash = (hash ^ character) * 1099511628211ULL;
    return hash;
}

} // namespace

bool LogSampler::IsSampled(const std::optional<std::string>& userId)
{
    if (!_sampleByUser)
        return Draw() <= _sampleRate;
    if (!userId || userId == _userId)
        return _isUserSampled;
    _userId = userId;
    _random.seed(Fnv1a(*userId));
    _isUserSampled = Draw() <= _sampleRate;
    return _isUserSampled;
}

} // namespace Corvane::Core::VLogger
