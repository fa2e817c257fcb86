#include "Packages/CorvaneTrack/TrackUtils.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneTrack/AppLoadEvents.h"
#include "Platform/Crypto/Crypto.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"

namespace Corvane::Services::Track {

namespace {

constexpr std::int64_t SafeMinimum = INT64_MIN + 2;

} // namespace

std::int64_t TrackUtils::GenerateAppLoadId(bool generateForServer)
{
    const std::string guid = Runtime::Replace(Platform::NewGuid(), "-", "");
    std::uint64_t bits = 0;
    for (std::size_t index = guid.size() - 16; index < guid.size(); ++index)
        bits = (bits << 4U) | static_cast<std::uint64_t>(std::stoi(guid.substr(index, 1), nullptr, 16));
    bits = generateForServer ? bits & ~std::uint64_t{1} : bits | std::uint64_t{1};
    const auto id = static_cast<std::int64_t>(bits);
    return id == INT64_MIN ? SafeMinimum : id;
}

std::int64_t TrackUtils::ComputeServerLoadId(std::int64_t appLoadId)
{
    const auto id = static_cast<std::int64_t>(static_cast<std::uint64_t>(appLoadId) & ~std::uint64_t{1});
    return id == INT64_MIN ? SafeMinimum : id;
}

} // namespace Corvane::Services::Track
