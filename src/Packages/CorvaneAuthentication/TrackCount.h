#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Services::Track {

class TrackServiceBase;

} // namespace Corvane::Services::Track

// What the sign-in and the migration trackers share: the wire words of their enumerations and their count events.

namespace Corvane::Authentication::Impl {

/// The word of an enumeration member by its table; the fallback for a member outside it.
template <class E, std::size_t N>
std::string WordOf(E value, const std::array<std::string_view, N>& words, std::string_view fallback)
{
    const auto index = static_cast<std::int64_t>(value);
    return std::string(index >= 0 && index < static_cast<std::int64_t>(N) ? words[static_cast<std::size_t>(index)]
                                                                          : fallback);
}

/// One count event numbered by the tracker's counter, which counts also what a tracker without a service drops.
void SendCount(Services::Track::TrackServiceBase* trackService, std::int32_t& counter, std::string name,
               std::string kingdom, std::string phylum, std::string clazz, ContextOrError family, ContextOrError genus);

} // namespace Corvane::Authentication::Impl
