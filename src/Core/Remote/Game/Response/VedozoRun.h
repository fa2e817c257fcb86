#pragma once

#include "Core/Model/Vedozo/VedozoRecords.h"
#include "Platform/Json/JsonValue.h"

#include <optional>
#include <string_view>

namespace Quadrel::Core {

class IVedozoService;

// What the tournament's messages share. None of them keeps state: each hands what it reads to the tournament service,
// whose events the tournament screens follow. A run that lacks what must be there changes nothing.

/// The counter under which the race is tracked.
inline constexpr std::string_view VedozoTrackingCounter = "vedozo_race";

/// The run of a message, or null (with the log line) when it does not read; such a run is not applied.
/// `purchasedOptionsRequired` is false only for the status message, whose run may come without them.
std::optional<VedozoUser> ReadRun(const Platform::JsonValue& userData, bool purchasedOptionsRequired = true);

/// Hands the run of a message to the tournament service; false, with nothing applied, when it does not read.
bool ApplyVedozoUserData(IVedozoService& vedozo, const Platform::JsonValue& userData);

} // namespace Quadrel::Core
